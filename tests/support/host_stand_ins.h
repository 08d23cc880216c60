#pragma once
// Host services that a test steers and watches: files whose free space and
// failing writes it decides, a child run that records what it was given, a
// printer that keeps what it is sent, and consoles that count the beeps and
// look at the screen while the program waits for keys.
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

// A printer of the status a test sets; while it accepts, it keeps every write
// apart and all the bytes together.
struct RecordingPrinter : HostPrinter {
  Byte status = 0x90;
  bool accept = true;
  std::vector<std::string> writes;
  std::string printed;
  Byte Status() override { return status; }
  bool Write(const Byte* bytes, std::size_t count) override {
    if (!accept) return false;
    writes.emplace_back(reinterpret_cast<const char*>(bytes), count);
    printed += writes.back();
    return true;
  }
  void Idle() override {}
  void Finish() override {}
};

// Counts the calls and hands them on to the console it wraps, if there is one;
// the beeps it keeps to itself.
struct CountingConsole : HostConsole {
  HostConsole* inner = nullptr;
  int presents = 0, beeps = 0;
  std::vector<int> waits;  // their timeouts
  void Present() override {
    ++presents;
    if (inner) inner->Present();
  }
  void WaitForInput(int timeoutMs) override {
    waits.push_back(timeoutMs);
    if (inner) inner->WaitForInput(timeoutMs);
  }
  void KeystrokeTaken() override {
    if (inner) inner->KeystrokeTaken();
  }
  void Beep() override { ++beeps; }
};

// A counting console that also calls atPoll whenever the program polls the
// keyboard (waits no time), before the wrapped console answers.
struct WatchingConsole : CountingConsole {
  std::function<void()> atPoll;
  void WaitForInput(int timeoutMs) override {
    if (timeoutMs == 0 && atPoll) atPoll();
    CountingConsole::WaitForInput(timeoutMs);
  }
};
