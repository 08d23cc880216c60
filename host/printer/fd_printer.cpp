/*
 * Writes to the descriptor until destruction closes it; with -1 each write fails.
 */
#include "host/printer/fd_printer.h"

#include <unistd.h>

#include "host/fd_transfers.h"

FdPrinter::~FdPrinter() {
  if (fd_ >= 0) close(fd_);
}

bool FdPrinter::Write(const Byte* bytes, std::size_t count) { return fd_ >= 0 && WriteAll(fd_, bytes, count); }
