// The printer device as a text file in raw mode.
#include "platform/runtime/printer_file.h"

#include "platform/machine/interrupts.h"
#include "platform/runtime/runtime_internal.h"

TextFile Lst;

namespace {

constexpr Word RawModeBit = 0x20;

// In raw mode DOS passes every byte on, Ctrl-Z included, and does not wait for
// a line end.
void SetRawMode(Word handle) {
  Word info;
  if (!DeviceInformation(handle, info)) return;
  info = Word((info & 0x00FF) | RawModeBit);
  Registers regs;
  regs.ax = 0x4401;
  regs.bx = handle;
  regs.dx = info;
  MsDos(regs);
}

}  // namespace

void PrinterFileInit() {
  Assign(Lst, "LPT1");
  Rewrite(Lst);
  if (Lst.mode == TextFile::Mode::Output) SetRawMode(Lst.handle);
}
