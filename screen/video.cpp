#include "screen/video.h"

#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "screen/adapter_probes.h"

Word VideoSeg = ColourVideoSegment;
Byte SnowCheck = 0;

void ScreenInit() { DetectVideo(); }

void DetectVideo() {
  if (GetVideoMode() == 7) {
    VideoSeg = MonoVideoSegment;
    SnowCheck = 0;
    return;
  }
  VideoSeg = ColourVideoSegment;
  SnowCheck = HasEgaOrVga() ? 0 : 1;
}

Byte GetVideoMode() {
  Registers r;
  r.ax = 0x0F00;
  Intr(0x10, r);
  return r.al();
}

bool HasEgaOrVga() {
  return ProbeVideoStateBuffer() || ProbeVideoAddressing() || ProbeEgaInformation();
}

bool IsColourScreen() { return VideoSeg == ColourVideoSegment; }

CellAttr MakeAttr(Byte fg, Byte bg) { return CellAttr(bg * 16 | fg); }

// A row is 160 bytes: column 3 of row 2 is at offset 164.
FarPtr CellAddress(Byte x, Byte y) { return Ptr(VideoSeg, Word((y - 1) * 160 + (x - 1) * 2)); }
