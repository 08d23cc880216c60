/*
 * Repeats the system's write and read until the whole count has moved.
 */
#include "host/fd_transfers.h"

#include <unistd.h>

#include <cerrno>

bool WriteAll(int fd, const void* data, std::size_t count) {
  auto bytes = static_cast<const char*>(data);
  while (count > 0) {
    ssize_t n = write(fd, bytes, count);
    // Interrupted before any byte moved, so the same call is repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    count -= std::size_t(n);
  }
  return true;
}

bool ReadAll(int fd, void* data, std::size_t count) {
  auto bytes = static_cast<char*>(data);
  while (count > 0) {
    ssize_t n = read(fd, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the end of input; bytes already read stay in the buffer.
    if (n <= 0) return false;
    bytes += n;
    count -= std::size_t(n);
  }
  return true;
}
