#include "screen/cursor.h"

#include "platform/console/console.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "screen/video.h"

Byte CursorTopLine = 6;

namespace {
Byte ActivePage() {
  Registers r;
  r.ax = 0x0F00;
  Intr(0x10, r);
  return r.bh();
}
}  // namespace

void MoveCursor(Byte x, Byte y) { GotoXY(x, y); }
Byte CursorX() { return WhereX(); }
Byte CursorY() { return WhereY(); }

void GetCursor(Byte& x, Byte& y, Byte& top, Byte& bottom) {
  Registers r;
  r.ax = 0x0300;
  r.set_bh(ActivePage());
  Intr(0x10, r);
  x = Byte(r.dl() + 1);
  y = Byte(r.dh() + 1);
  // The BIOS's invisible-cursor flag and the other high bits are dropped.
  top = r.ch() & 0x0F;
  bottom = r.cl() & 0x0F;
}

void SetCursorPos(Byte x, Byte y) {
  Registers r;
  r.ax = 0x0200;
  r.set_bh(ActivePage());
  r.set_dh(Byte(y - 1));
  r.set_dl(Byte(x - 1));
  Intr(0x10, r);
}

void SetCursorShape(Byte top, Byte bottom) {
  Registers r;
  r.ax = 0x0100;
  r.set_ch(top);
  r.set_cl(bottom);
  Intr(0x10, r);
}

// The bottom line is 13 on the monochrome segment and 7 elsewhere; the top is CursorTopLine, which
// WindowsInit sets to 12 or 6.
void NormalCursor() { SetCursorShape(CursorTopLine, VideoSeg == MonoVideoSegment ? 13 : 7); }

void HideCursor() { SetCursorShape(14, 0); }
