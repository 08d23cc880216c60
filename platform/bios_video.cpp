// Interrupt 10h: the table of video functions, and the cursor and cell services.
#include "platform/bios_video.h"

#include "platform/bios_data_area.h"

namespace {
struct VideoFunction {
  Byte function;
  InterruptHandler handler;
};
constexpr VideoFunction VideoFunctions[] = {
    {0x00, SetVideoMode},
    {0x01, SetCursorShape},
    {0x02, SetCursorPosition},
    {0x03, ReadCursor},
    {0x06, ScrollUp},
    {0x07, ScrollDown},
    {0x08, ReadCharacterAndAttribute},
    {0x09, WriteCharacterAndAttribute},
    {0x0E, Teletype},
    {0x0F, GetVideoMode},
    {0x10, PaletteFunctions},
    {0x12, AlternateFunctions},
    {0x1C, VideoStateFunctions},
};

constexpr Byte PageCount = 8;
FarPtr CursorSlot(Byte page) { return Offset(BdaCursorPositions, Word((page % PageCount) * 2)); }
}  // namespace

void BiosVideoService(Registers& regs) {
  for (const VideoFunction& entry : VideoFunctions) {
    if (entry.function == regs.ah()) {
      entry.handler(regs);
      return;
    }
  }
}

Byte ActivePage() { return PeekByte(BdaActivePage); }

FarPtr CellAt(Byte page, Byte row, Byte column) {
  Word pageStart = Word(page * PeekWord(BdaPageSize));
  return Ptr(VideoSegment(), Word(pageStart + (row * ScreenColumns + column) * 2));
}

Byte CursorRow(Byte page) { return PeekByte(Offset(CursorSlot(page), 1)); }
Byte CursorColumn(Byte page) { return PeekByte(CursorSlot(page)); }
void PlaceCursor(Byte page, Byte row, Byte column) { PokeWord(CursorSlot(page), MakeWord(row, column)); }

// The shape is kept as given; bit 5 of the top line hides the cursor.
void SetCursorShape(Registers& regs) { PokeWord(BdaCursorShape, regs.cx); }

void SetCursorPosition(Registers& regs) { PlaceCursor(regs.bh(), regs.dh(), regs.dl()); }

void ReadCursor(Registers& regs) {
  regs.set_dh(CursorRow(regs.bh()));
  regs.set_dl(CursorColumn(regs.bh()));
  regs.cx = PeekWord(BdaCursorShape);
}

void ReadCharacterAndAttribute(Registers& regs) {
  Byte page = regs.bh();
  regs.ax = PeekWord(CellAt(page, CursorRow(page), CursorColumn(page)));
}

// Writes CX copies at the cursor, which stays where it is; no clipping at the row's end.
void WriteCharacterAndAttribute(Registers& regs) {
  Byte page = regs.bh();
  FarPtr cell = CellAt(page, CursorRow(page), CursorColumn(page));
  Word cellWord = MakeWord(regs.bl(), regs.al());
  for (Word n = regs.cx; n > 0; --n, cell = Offset(cell, 2)) PokeWord(cell, cellWord);
}

void GetVideoMode(Registers& regs) {
  regs.set_al(PeekByte(BdaVideoMode));
  regs.set_ah(Lo(PeekWord(BdaColumns)));
  regs.set_bh(ActivePage());
}
