#pragma once
// A freshly reset machine whose drives are temporary folders, with host
// services the tests can steer, and helpers to call DOS with strings and
// buffers in emulated memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"
#include "tests/support/host_stand_ins.h"

// Scratch memory for strings and buffers, in DOS's own area below every block.
constexpr Word ScratchSegment = 0x0080;

struct DosTest : ::testing::Test {
  std::filesystem::path root;  // drive D:, the current drive
  SteeredFiles files;
  RecordingPrinter printer;
  RecordingProcesses processes;
  MachineConfig config;

  DosTest();
  ~DosTest() override;
  // Resets the machine with config (drive D: on root added) and installs the host.
  void Reset();
  std::filesystem::path MakeFile(const std::string& relative, const std::string& content = "x") const;
  std::string FileContent(const std::string& relative) const;
  // Files and folders below the drive's root, at any depth.
  std::size_t EntriesBelowRoot() const;

  // Puts an ASCIIZ string into scratch memory at offset and gives its address.
  static FarPtr PutString(const std::string& text, Word offset = 0);
  // Calls interrupt 21h with AH:AL and the path at DS:DX.
  static Registers CallWithPath(Word ax, const std::string& path, Word cx = 0);
  // Calls interrupt 21h with AH:AL, the handle in BX, CX and DX.
  static Registers CallWithHandle(Word ax, Word handle, Word cx = 0, Word dx = 0);
  // Function 40h: the bytes, put into scratch memory at 200h, written to the handle.
  static Registers WriteToHandle(Word handle, const std::string& bytes);
  static Registers Dos21(Registers regs);
};

void ExpectDosError(const Registers& regs, Word error);
