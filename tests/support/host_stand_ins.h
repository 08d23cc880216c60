#pragma once
// Host services that a test steers and watches: files whose free space and
// failing writes it decides, and a child run that records what it was given.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/posix_files.h"
#include "platform/machine/host.h"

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

// during runs while the child would, so that a test sees what the child sees.
struct RecordingProcesses : HostProcesses {
  std::string hostPath;
  std::vector<std::string> args, environment;
  ChildRun result;
  std::function<void()> during;
  int runs = 0;
  ChildRun Run(const std::string& path, const std::vector<std::string>& a, const std::vector<std::string>& e) override {
    ++runs;
    hostPath = path;
    args = a;
    environment = e;
    if (during) during();
    return result;
  }
};
