#include "host/printer/printer_device.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/printer/printer_status.h"

namespace {
constexpr const char* PrinterDevices[] = {"/dev/usb/lp0", "/dev/lp0"};
constexpr int PortErrorLine = 0x08;  // low on an error
constexpr Byte BiosIoError = 0x08;
constexpr Byte PortStatusBits = 0xB0;  // not busy, out of paper, selected

// Opened without waiting, since a printer that is switched off may hold the
// open; the writes then wait for the printer as DOS would.
int OpenWithoutWaiting(const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}
}  // namespace

std::optional<std::string> WritablePrinterDevice() {
  for (const char* path : PrinterDevices) {
    struct stat info;
    if (stat(path, &info) == 0 && S_ISCHR(info.st_mode) && access(path, W_OK) == 0) return path;
  }
  return std::nullopt;
}

Byte BiosStatusOfPort(int portStatus) {
  Byte status = Byte(portStatus & PortStatusBits);
  if ((portStatus & PortErrorLine) == 0) status |= BiosIoError;
  return status;
}

DevicePrinter::DevicePrinter(const std::string& path) : FdPrinter(OpenWithoutWaiting(path)) {}

Byte DevicePrinter::Status() {
  if (fd_ < 0) return NotReadyPrinterStatus;
  int portStatus = 0;
  if (ioctl(fd_, LPGETSTATUS, &portStatus) != 0) return ReadyPrinterStatus;
  return BiosStatusOfPort(portStatus);
}
