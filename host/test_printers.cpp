/*
 * A printer that writes its bytes to a file, emptied on opening and closed by the destructor; if
 * opening fails, it reports not ready and refuses writes.
 */
#include "host/test_printers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

FilePrinter::FilePrinter(const std::string& path)
    : fd_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}

FilePrinter::~FilePrinter() {
  if (fd_ >= 0) close(fd_);
}

Byte FilePrinter::Status() { return fd_ >= 0 ? ReadyPrinterStatus : NotReadyPrinterStatus; }

bool FilePrinter::Write(const Byte* bytes, std::size_t count) {
  if (fd_ < 0) return false;
  while (count > 0) {
    ssize_t n = write(fd_, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A write may take only part: after 6 of 10 bytes the loop continues with the last 4.
    bytes += n;
    count -= std::size_t(n);
  }
  return true;
}
