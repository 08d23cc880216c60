#include "screen/blink.h"

#include "platform/machine/interrupts.h"
#include "platform/machine/ports.h"

namespace {

constexpr AdapterKind ColourWithoutEga = 2;
constexpr AdapterKind EgaOrVga = 3;

// The CGA mode-control values: 80x25 colour text with the display on, blinking
// off (09h) or on (29h).
constexpr Byte CgaTextBlinkOff = 0x09;
constexpr Byte CgaTextBlinkOn = 0x29;

void SetAttributeBit7(Byte blink) {
  Registers r;
  r.ax = 0x1003;
  r.set_bl(blink);
  Intr(0x10, r);
}

}  // namespace

void BlinkOff(AdapterKind kind) {
  if (kind == ColourWithoutEga)
    PortOut(CgaModeControlPort, CgaTextBlinkOff);
  else if (kind == EgaOrVga)
    SetAttributeBit7(0);
}

void BlinkOn(AdapterKind kind) {
  if (kind == ColourWithoutEga)
    PortOut(CgaModeControlPort, CgaTextBlinkOn);
  else if (kind == EgaOrVga)
    SetAttributeBit7(1);
}
