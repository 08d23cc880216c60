#pragma once
// A machine for the swap unit and the launcher: drives on temporary folders,
// host files whose free space and writes a test can steer, a child run that a
// test watches, and the viewer's process with an image that makes its swap
// region (up to the top of the heap) 32,768 bytes long.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/machine/machine.h"
#include "platform/machine/short_string.h"
#include "tests/support/host_stand_ins.h"

constexpr LongWord ViewerRegionBytes = 32768;

struct ExecMachine : ::testing::Test {
  std::filesystem::path root;  // drive D:, a fixed disk and the current drive
  SteeredFiles files;
  RecordingProcesses processes;
  MachineConfig config;

  ExecMachine();
  ~ExecMachine() override;
  // A further drive on a folder of its own (made under root).
  std::filesystem::path AddDrive(char letter, bool fixed, const std::string& currentDirectory = "\\");
  // Resets the machine, creates the viewer's process and starts the swap unit
  // with the hooks bound as the main block binds them.
  void Start();
  std::filesystem::path MakeFile(const std::string& relative, const std::string& content = "x") const;
};

// A short string in the PC's memory, where the swapped run expects its arguments.
String& StringInMemory(Word offset, const std::string& text);
