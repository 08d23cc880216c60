// Interrupt 10h function 0Eh: writes a character as a terminal would, at the
// cursor of the active page, keeping the cell's attribute.
#include "platform/bios/bios_video.h"
#include "platform/machine/host.h"
#include "platform/machine/machine.h"

namespace {
constexpr Byte Bell = 0x07, Backspace = 0x08, Tab = 0x09, LineFeed = 0x0A, CarriageReturn = 0x0D;
constexpr Byte TabWidth = 8;

void NextRow(Byte page, Byte& row, Byte column) {
  if (row + 1 < VideoRows()) {
    ++row;
    return;
  }
  // The whole screen moves up; the new row takes the attribute under the cursor.
  Byte attribute = PeekByte(Offset(CellAt(page, row, column), 1));
  ScrollWindow(true, 1, attribute, 0, 0, Byte(VideoRows() - 1), ScreenColumns - 1);
}

void PutVisible(Byte page, Byte& row, Byte& column, Byte character) {
  PokeByte(CellAt(page, row, column), character);
  if (++column < ScreenColumns) return;
  column = 0;
  NextRow(page, row, column);
}
}  // namespace

void BiosVideo::Teletype(Registers& regs) {
  Byte page = ActivePage();
  Byte row = CursorRow(page), column = CursorColumn(page);
  switch (regs.al()) {
    case Bell:
      if (Host().console) Host().console->Beep();
      return;
    case Backspace:
      if (column > 0) --column;
      break;
    case Tab:
      do PutVisible(page, row, column, ' ');
      while (column % TabWidth != 0);
      break;
    case LineFeed: NextRow(page, row, column); break;
    case CarriageReturn: column = 0; break;
    default: PutVisible(page, row, column, regs.al());
  }
  PlaceCursor(page, row, column);
}

void TeletypeOutput(Byte character) {
  Registers regs;
  regs.set_ah(0x0E);
  regs.set_al(character);
  regs.set_bh(ActivePage());
  Intr(0x10, regs);
}
