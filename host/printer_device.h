#pragma once
// A printer attached to the host directly: its device file takes the bytes.
#include <optional>
#include <string>

#include "platform/host.h"

// The first of /dev/usb/lp0 and /dev/lp0 that is a character device this
// process may write to.
std::optional<std::string> WritablePrinterDevice();

struct DevicePrinter : HostPrinter {
  // A device that cannot be opened makes a printer that is not ready.
  explicit DevicePrinter(const std::string& path);
  ~DevicePrinter() override;
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;
  // The port's own status when the driver gives it, else ready.
  Byte Status() override;
  bool Write(const Byte* bytes, std::size_t count) override;
  void Idle() override {}
  void Finish() override {}

 private:
  int fd_ = -1;
};

// The BIOS status byte of a parallel port's status register: the same bits,
// but the error line reads low when there is an error.
Byte BiosStatusOfPort(int portStatus);
