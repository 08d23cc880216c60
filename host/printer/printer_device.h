#pragma once
// A printer attached to the host directly: its device file takes the bytes.
#include <optional>
#include <string>

#include "host/printer/fd_printer.h"

// The first of /dev/usb/lp0 and /dev/lp0 that is a character device this
// process may write to.
std::optional<std::string> WritablePrinterDevice();

struct DevicePrinter : FdPrinter {
  // A device that cannot be opened makes a printer that is not ready.
  explicit DevicePrinter(const std::string& path);
  // The port's own status when the driver gives it, else ready.
  Byte Status() override;
};

// The BIOS status byte of a parallel port's status register: the same bits,
// but the error line reads low when there is an error.
Byte BiosStatusOfPort(int portStatus);
