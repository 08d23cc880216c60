#include "screen/adapter_probes.h"

#include "platform/machine/interrupts.h"

bool ProbeVideoStateBuffer() {
  Registers r;
  r.ax = 0x1C00;
  r.cx = 0x0007;
  Intr(0x10, r);
  return r.al() == 0x1C;
}

bool ProbeVideoAddressing() {
  Registers r;
  r.ax = 0x1200;
  r.bx = 0x0032;
  Intr(0x10, r);
  return r.al() == 0x12;
}

bool ProbeEgaInformation() {
  Registers r;
  r.ax = 0x1200;
  r.bx = 0x0010;
  r.cx = 0xFFFF;
  Intr(0x10, r);
  return r.cx != 0xFFFF;
}
