#pragma once
// A printer binding that writes its bytes to a file descriptor it owns; -1
// stands for a device or file that could not be opened.
#include "platform/machine/host.h"

struct FdPrinter : HostPrinter {
  explicit FdPrinter(int fd) : fd_(fd) {}
  ~FdPrinter() override;
  FdPrinter(const FdPrinter&) = delete;
  FdPrinter& operator=(const FdPrinter&) = delete;
  bool Write(const Byte* bytes, std::size_t count) override;
  void Idle() override {}
  void Finish() override {}

 protected:
  int fd_;
};
