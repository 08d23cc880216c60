// Interrupt 10h: the table of video functions, and the cursor and cell services.
#include "platform/bios/bios_video.h"

#include "platform/bios/bios_data_area.h"

namespace {
// Dispatches interrupt 10h on AH by searching a small table, and answers cursor, cell and mode
// requests from values kept in the BIOS data area. The helpers reread that area on each call, so a
// mode set must have stored the mode and page size before cell addresses make sense. The character
// services find their cell through the cursor slot of the page in BH, not through the active page.
struct VideoFunction {
  Byte function;
  InterruptHandler handler;
};
constexpr VideoFunction VideoFunctions[] = {
    {0x00, BiosVideo::SetVideoMode},
    {0x01, BiosVideo::SetCursorShape},
    {0x02, BiosVideo::SetCursorPosition},
    {0x03, BiosVideo::ReadCursor},
    {0x06, BiosVideo::ScrollUp},
    {0x07, BiosVideo::ScrollDown},
    {0x08, BiosVideo::ReadCharacterAndAttribute},
    {0x09, BiosVideo::WriteCharacterAndAttribute},
    {0x0E, BiosVideo::Teletype},
    {0x0F, BiosVideo::GetVideoMode},
    {0x10, BiosVideo::PaletteFunctions},
    {0x12, BiosVideo::AlternateFunctions},
    {0x1C, BiosVideo::VideoStateFunctions},
};

constexpr Byte PageCount = 8;
// A slot is one word, column in the low byte and row in the high byte. The modulo keeps the slot
// inside the table: page 9 uses slot 1, at byte offset 2.
FarPtr CursorSlot(Byte page) { return Offset(BdaCursorPositions, Word((page % PageCount) * 2)); }
}  // namespace

// An AH value that is not in the table leaves the registers unchanged.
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
  // With 25 rows the page size is 1000h, so page 1, row 2, column 5 lies at 1000h + (2 * 80 + 5) *
  // 2 = 114Ah.
  Word pageStart = Word(page * PeekWord(BdaPageSize));
  return Ptr(VideoSegment(), Word(pageStart + (row * ScreenColumns + column) * 2));
}

Byte CursorRow(Byte page) { return PeekByte(Offset(CursorSlot(page), 1)); }
Byte CursorColumn(Byte page) { return PeekByte(CursorSlot(page)); }
void PlaceCursor(Byte page, Byte row, Byte column) { PokeWord(CursorSlot(page), MakeWord(row, column)); }

// The shape is kept as given; bit 5 of the top line hides the cursor.
void BiosVideo::SetCursorShape(Registers& regs) { PokeWord(BdaCursorShape, regs.cx); }

void BiosVideo::SetCursorPosition(Registers& regs) { PlaceCursor(regs.bh(), regs.dh(), regs.dl()); }

void BiosVideo::ReadCursor(Registers& regs) {
  regs.set_dh(CursorRow(regs.bh()));
  regs.set_dl(CursorColumn(regs.bh()));
  regs.cx = PeekWord(BdaCursorShape);
}

void BiosVideo::ReadCharacterAndAttribute(Registers& regs) {
  Byte page = regs.bh();
  regs.ax = PeekWord(CellAt(page, CursorRow(page), CursorColumn(page)));
}

// Writes CX copies at the cursor, which stays where it is; no clipping at the row's end.
void BiosVideo::WriteCharacterAndAttribute(Registers& regs) {
  Byte page = regs.bh();
  FarPtr cell = CellAt(page, CursorRow(page), CursorColumn(page));
  Word cellWord = MakeWord(regs.bl(), regs.al());
  // The attribute is the high byte of each word. A CX of 0 writes nothing.
  for (Word n = regs.cx; n > 0; --n, cell = Offset(cell, 2)) PokeWord(cell, cellWord);
}

void BiosVideo::GetVideoMode(Registers& regs) {
  regs.set_al(PeekByte(BdaVideoMode));
  regs.set_ah(Lo(PeekWord(BdaColumns)));
  regs.set_bh(ActivePage());
}
