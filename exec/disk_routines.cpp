// The current drive and its free space, straight from DOS.
#include "exec/swap_routines.h"
#include "platform/machine/interrupts.h"

char CurrentDriveLetter() {
  Registers regs;
  regs.ax = 0x1900;
  MsDos(regs);
  return char('A' + regs.al());
}

std::int64_t DiskFreeBytes(Byte drive) {
  Registers regs;
  regs.ax = 0x3600;
  regs.set_dl(drive);
  MsDos(regs);
  if (regs.ax == 0xFFFF) return -1;
  return std::int64_t(regs.ax) * regs.cx * regs.bx;
}
