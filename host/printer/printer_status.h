#pragma once
// The status a printer binding reports to the BIOS, and the binding of a port
// with nothing attached.
#include "platform/machine/host.h"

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
