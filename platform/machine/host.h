#pragma once
// The few small interfaces through which the emulated PC reaches the host. host/
// implements them (the terminal and headless front ends, the host's files,
// processes, printer and clock); platform/ never calls the operating system.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/types.h"

struct HostClock {
  virtual ~HostClock() = default;
  virtual std::uint64_t MonotonicNanoseconds() = 0;
  virtual void SleepMilliseconds(unsigned ms) = 0;
};

// The front end: shows the emulated text screen and brings in the user's keys.
struct HostConsole {
  virtual ~HostConsole() = default;
  // Shows video memory as it stands (mode, cells, cursor, blink: see machine.h).
  virtual void Present() = 0;
  // Waits at most timeoutMs for the user, and not at all while a key is waiting.
  // Keys go into the BIOS keyboard buffer (PushKeystroke); those beyond its room
  // wait in the front end. Ctrl-Break is signalled (SignalCtrlBreak) at once.
  virtual void WaitForInput(int timeoutMs) = 0;
  // The program has taken a key out of the BIOS keyboard buffer: a front end
  // that holds more moves them in behind the others and takes in what has come.
  virtual void KeystrokeTaken() {}
  virtual void Beep() = 0;
};

struct HostStat {
  bool isDirectory = false;
  bool isCharDevice = false;
  bool writable = true;  // the owner's write permission: the DOS read-only attribute
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // seconds since 1970
};

struct HostDiskSpace {
  std::uint64_t freeBytes = 0;
  std::uint64_t clusterBytes = 4096;
};

// The host's files and folders. Results are 0 or a non-negative value on
// success, -errno on failure.
struct HostFiles {
  virtual ~HostFiles() = default;
  enum class Access { Read, Write, ReadWrite };
  virtual int Open(const std::string& path, Access access) = 0;
  virtual int Create(const std::string& path, bool exclusive) = 0;  // write access, truncates
  virtual long Read(int fd, void* buffer, std::size_t count) = 0;
  virtual long Write(int fd, const void* buffer, std::size_t count) = 0;
  virtual long long Seek(int fd, long long offset, int whence) = 0;  // SEEK_SET, SEEK_CUR, SEEK_END
  virtual int Close(int fd) = 0;
  virtual int Dup(int fd) = 0;
  virtual std::optional<HostStat> Stat(const std::string& path) = 0;
  virtual std::optional<std::vector<std::string>> ListDirectory(const std::string& path) = 0;
  virtual int Unlink(const std::string& path) = 0;
  virtual int MakeDirectory(const std::string& path) = 0;
  virtual int RemoveDirectory(const std::string& path) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int SetWritable(const std::string& path, bool writable) = 0;
  virtual std::optional<HostDiskSpace> DiskSpace(const std::string& path) = 0;
};

// A child program run on the host on behalf of the emulated DOS.
struct ChildRun {
  int error = 0;     // 0 when it started, else -errno of the failed start
  int exitCode = 0;  // the child's own exit code
};
struct HostProcesses {
  virtual ~HostProcesses() = default;
  // Runs hostPath with the arguments; the child's output reaches the emulated
  // screen through the BIOS teletype (machine.h, TeletypeOutput) and the user's
  // keys reach the child.
  virtual ChildRun Run(const std::string& hostPath, const std::vector<std::string>& args,
                       const std::vector<std::string>& environment) = 0;
};

// The printer on the first parallel port.
struct HostPrinter {
  virtual ~HostPrinter() = default;
  // The BIOS printer status byte (bit 7 not busy, 5 out of paper, 4 selected, 3 I/O error).
  virtual Byte Status() = 0;
  // Sends bytes at once; false when they could not be sent.
  virtual bool Write(const Byte* bytes, std::size_t count) = 0;
  // Called at every idle point and at the end, so that a spooled job can be handed over.
  virtual void Idle() = 0;
  virtual void Finish() = 0;
};

// The host services in force; host/ installs them before the program starts.
struct HostServices {
  HostClock* clock = nullptr;
  HostConsole* console = nullptr;
  HostFiles* files = nullptr;
  HostProcesses* processes = nullptr;
  HostPrinter* printer = nullptr;
};
void InstallHost(const HostServices& services);
HostServices& Host();
