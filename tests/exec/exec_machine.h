#pragma once
// A machine for the swap unit and the launcher: drives on temporary folders,
// host files whose free space and writes a test can steer, a child run that a
// test watches, and the viewer's process with an image that makes its swap
// region (up to the top of the heap) 32,768 bytes long.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/posix_files.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/short_string.h"

// Host files whose free space, writes and reads a test can steer and see.
struct SteeredFiles : PosixFiles {
  std::optional<HostDiskSpace> space;
  bool failWrites = false;
  std::vector<std::size_t> writes, reads;  // the sizes asked for
  std::optional<HostDiskSpace> DiskSpace(const std::string& path) override {
    return space ? space : PosixFiles::DiskSpace(path);
  }
  long Write(int fd, const void* buffer, std::size_t count) override {
    writes.push_back(count);
    return failWrites ? -28 : PosixFiles::Write(fd, buffer, count);
  }
  long Read(int fd, void* buffer, std::size_t count) override {
    reads.push_back(count);
    return PosixFiles::Read(fd, buffer, count);
  }
};

struct WatchedProcesses : HostProcesses {
  std::string hostPath;
  std::vector<std::string> args;
  ChildRun result;
  std::function<void()> during;
  int runs = 0;
  ChildRun Run(const std::string& path, const std::vector<std::string>& a, const std::vector<std::string>&) override {
    ++runs;
    hostPath = path;
    args = a;
    if (during) during();
    return result;
  }
};

constexpr LongWord ViewerRegionBytes = 32768;

struct ExecMachine : ::testing::Test {
  std::filesystem::path root;  // drive D:, a fixed disk and the current drive
  SteeredFiles files;
  WatchedProcesses processes;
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
