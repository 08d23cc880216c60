/*
 * Declares a stateless set of file operations: an open file is known only by the descriptor that
 * Open, Create or Dup returned, and the caller has to close it.
 */
#pragma once
// The host's files and folders for the emulated DOS, over POSIX calls.
#include "platform/machine/host.h"

struct PosixFiles : HostFiles {
  int Open(const std::string& path, Access access) override;
  int Create(const std::string& path, bool exclusive) override;
  // Returns the bytes read, possibly fewer than count, 0 at the end of the file, or a negative
  // errno.
  long Read(int fd, void* buffer, std::size_t count) override;
  long Write(int fd, const void* buffer, std::size_t count) override;
  long long Seek(int fd, long long offset, int whence) override;
  int Close(int fd) override;
  int Dup(int fd) override;
  std::optional<HostStat> Stat(const std::string& path) override;
  // An empty list means an empty folder; no value means it could not be opened.
  std::optional<std::vector<std::string>> ListDirectory(const std::string& path) override;
  int Unlink(const std::string& path) override;
  int MakeDirectory(const std::string& path) override;
  int RemoveDirectory(const std::string& path) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SetWritable(const std::string& path, bool writable) override;
  std::optional<HostDiskSpace> DiskSpace(const std::string& path) override;
};
