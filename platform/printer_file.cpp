// The printer device as a text file in raw mode.
#include "platform/printer_file.h"

#include "platform/interrupts.h"

TextFile Lst;

namespace {

constexpr Word RawModeBit = 0x20;

// In raw mode DOS passes every byte on, Ctrl-Z included, and does not wait for
// a line end.
void SetRawMode(Word handle) {
  Registers regs;
  regs.ax = 0x4400;
  regs.bx = handle;
  MsDos(regs);
  if (regs.carry()) return;
  Word info = Word((regs.dx & 0x00FF) | RawModeBit);
  regs = Registers();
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
