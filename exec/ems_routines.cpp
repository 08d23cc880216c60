// The expanded memory routines: the driver found by opening its device, then
// reached through interrupt 67h, where status 0 in AH means success.
#include "exec/resident_data.h"
#include "exec/swap_routines.h"
#include "platform/machine/interrupts.h"

namespace {

constexpr Byte EmsInterrupt = 0x67;

Registers EmsCall(Byte function, Word bx = 0, Word dx = 0) {
  Registers regs;
  regs.set_ah(function);
  regs.bx = bx;
  regs.dx = dx;
  Intr(EmsInterrupt, regs);
  return regs;
}

}  // namespace

bool EmsPresent() {
  FarPtr name = PlaceOf(ResidentSwapData().EmsDeviceName);
  Registers regs;
  regs.ax = 0x3D02;
  regs.ds = name.segment;
  regs.dx = name.offset;
  MsDos(regs);
  if (regs.carry()) return false;
  regs.bx = regs.ax;
  regs.ax = 0x3E00;
  MsDos(regs);
  return true;
}

Word EmsPageFrame() {
  Registers regs = EmsCall(0x41);
  return regs.ah() == 0 ? regs.bx : Word(0);
}

Word EmsAllocate(Word pages) {
  Registers regs = EmsCall(0x43, pages);
  return regs.ah() == 0 ? regs.dx : Word(0xFFFF);
}

void EmsFree(Word handle) { EmsCall(0x45, 0, handle); }
