#pragma once
// Printer bindings that need no printer: one that is never ready, and one that
// writes every byte to a file (what tests read back).
#include <string>

#include "host/fd_printer.h"
#include "platform/host.h"

// Busy, not selected, I/O error: the status of a port with nothing attached.
constexpr Byte NotReadyPrinterStatus = 0x08;
// Not busy and selected: ready.
constexpr Byte ReadyPrinterStatus = 0x90;

struct NotReadyPrinter : HostPrinter {
  Byte Status() override { return NotReadyPrinterStatus; }
  bool Write(const Byte*, std::size_t) override { return false; }
  void Idle() override {}
  void Finish() override {}
};

// The file is created (emptied) when the binding is made; a file that cannot be
// opened makes a printer that is not ready.
struct FilePrinter : FdPrinter {
  explicit FilePrinter(const std::string& path);
  Byte Status() override;
};
