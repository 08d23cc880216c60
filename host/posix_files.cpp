/*
 * Carries out file requests with POSIX calls and turns their failures into return values. Calls
 * that return a number give a negative errno on failure, while Stat, ListDirectory and DiskSpace
 * give an empty optional. Open and Create share one helper that refuses pipes and sockets, and the
 * descriptors they return are what Read, Write, Seek, Dup and Close work on.
 */
#include "host/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Both modes are upper limits, which the process's umask reduces.
constexpr mode_t NewFileMode = 0666;
constexpr mode_t NewFolderMode = 0777;

// Reads errno, so no other call may come between the failing one and this.
int Result(int value) { return value < 0 ? -errno : value; }

// Calls interrupted by a signal (a terminal resize, for one) are simply repeated.
template <class Call>
auto Retrying(Call call) {
  for (;;) {
    auto value = call();
    if (value >= 0 || errno != EINTR) return value;
  }
}

// Opens without ever waiting: a FIFO or a socket, which would wait for a partner,
// is refused as DOS refuses what it cannot open; a device stays non-blocking,
// so that a write it cannot take at once fails instead of hanging.
int OpenWithoutWaiting(const std::string& path, int flags) {
  // NewFileMode matters only when flags hold O_CREAT. O_NOCTTY keeps a terminal opened by name
  // from becoming the controlling one.
  int fd = Retrying([&] { return ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, NewFileMode); });
  if (fd < 0) return -errno;
  struct stat info {};
  // The type is checked on the open descriptor, since a non-blocking open of a FIFO for reading
  // succeeds even without a writer.
  if (::fstat(fd, &info) != 0 || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) {
    ::close(fd);
    return -EACCES;
  }
  return fd;
}

}  // namespace

int PosixFiles::Open(const std::string& path, Access access) {
  return OpenWithoutWaiting(path, access == Access::Read ? O_RDONLY : access == Access::Write ? O_WRONLY : O_RDWR);
}

// DOS gives a created file's handle for reading and writing.
int PosixFiles::Create(const std::string& path, bool exclusive) {
  // An existing file is emptied, unless exclusive is set: then the call fails with -EEXIST and
  // leaves it alone.
  return OpenWithoutWaiting(path, O_RDWR | O_CREAT | O_TRUNC | (exclusive ? O_EXCL : 0));
}

long PosixFiles::Read(int fd, void* buffer, std::size_t count) {
  long n = Retrying([&] { return long(::read(fd, buffer, count)); });
  return n < 0 ? -errno : n;
}

long PosixFiles::Write(int fd, const void* buffer, std::size_t count) {
  // May write fewer bytes than asked; the count is returned as it is, without a second attempt for
  // the rest.
  long n = Retrying([&] { return long(::write(fd, buffer, count)); });
  return n < 0 ? -errno : n;
}

long long PosixFiles::Seek(int fd, long long offset, int whence) {
  off_t position = ::lseek(fd, off_t(offset), whence);
  return position < 0 ? -errno : (long long)position;
}

// Not retried after EINTR: Linux has released the descriptor by then, and its number may already
// belong to another file.
int PosixFiles::Close(int fd) { return Result(::close(fd)); }

int PosixFiles::Dup(int fd) { return Result(::fcntl(fd, F_DUPFD_CLOEXEC, 0)); }

std::optional<HostStat> PosixFiles::Stat(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  HostStat result;
  result.isDirectory = S_ISDIR(info.st_mode);
  result.isCharDevice = S_ISCHR(info.st_mode);
  // Looks at the owner's write bit alone, the same bit SetWritable sets, and not at whether this
  // process may write.
  result.writable = (info.st_mode & S_IWUSR) != 0;
  result.size = std::uint64_t(info.st_size);
  result.modified = std::int64_t(info.st_mtime);
  return result;
}

std::optional<std::vector<std::string>> PosixFiles::ListDirectory(const std::string& path) {
  DIR* folder = ::opendir(path.c_str());
  if (folder == nullptr) return std::nullopt;
  std::vector<std::string> names;
  while (dirent* entry = ::readdir(folder)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(folder);
  return names;
}

int PosixFiles::Unlink(const std::string& path) { return Result(::unlink(path.c_str())); }

int PosixFiles::MakeDirectory(const std::string& path) { return Result(::mkdir(path.c_str(), NewFolderMode)); }

int PosixFiles::RemoveDirectory(const std::string& path) { return Result(::rmdir(path.c_str())); }

int PosixFiles::Rename(const std::string& from, const std::string& to) {
  return Result(::rename(from.c_str(), to.c_str()));
}

int PosixFiles::SetWritable(const std::string& path, bool writable) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return -errno;
  mode_t mode = info.st_mode & 07777;
  // Read-only clears all three write bits, but writable sets only the owner's: 0666 becomes 0444
  // and then 0644.
  mode = writable ? (mode | S_IWUSR) : (mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH));
  return Result(::chmod(path.c_str(), mode));
}

std::optional<HostDiskSpace> PosixFiles::DiskSpace(const std::string& path) {
  struct statvfs info {};
  if (::statvfs(path.c_str(), &info) != 0) return std::nullopt;
  HostDiskSpace space;
  // Free blocks are counted in units of f_frsize; f_bsize stands in when that is zero.
  space.clusterBytes = info.f_frsize != 0 ? info.f_frsize : info.f_bsize;
  space.freeBytes = std::uint64_t(info.f_bavail) * space.clusterBytes;
  return space;
}
