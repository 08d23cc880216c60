// Interrupt 10h functions 06h and 07h: scroll a window of the active page.
#include <algorithm>
#include <cstring>

#include "platform/bios/bios_video.h"

namespace {
// Scrolls by copying row slices inside the window and then blanking the rows that come free. Both
// interrupt functions unpack their registers into one routine, which clamps the window, settles
// the line count and picks the copy direction. Cells are addressed on the active page, two bytes
// each.
void CopyRow(Byte page, Byte from, Byte to, Byte left, Byte width) {
  std::memmove(HostAddress(CellAt(page, to, left)), HostAddress(CellAt(page, from, left)), width * 2);
}

void BlankRow(Byte page, Byte row, Byte left, Byte width, Byte attribute) {
  FarPtr cell = CellAt(page, row, left);
  for (Byte n = 0; n < width; ++n, cell = Offset(cell, 2)) PokeWord(cell, MakeWord(attribute, ' '));
}
}  // namespace

void ScrollWindow(bool up, Byte lines, Byte attribute, Byte top, Byte left, Byte bottom, Byte right) {
  // Only the bottom right corner is clamped, so a larger value means the screen edge; a top left
  // corner beyond it leaves nothing to scroll.
  bottom = std::min<Byte>(bottom, Byte(VideoRows() - 1));
  right = std::min<Byte>(right, ScreenColumns - 1);
  if (top > bottom || left > right) return;
  Byte page = ActivePage();
  Byte height = Byte(bottom - top + 1);
  Byte width = Byte(right - left + 1);
  if (lines == 0 || lines > height) lines = height;
  if (up) {
    // Goes downwards so that a row is read before it is overwritten: rows 5 to 9 by 2 lines copy 7
    // to 5, 8 to 6, 9 to 7, then blank 8 and 9.
    for (int row = top; row + lines <= bottom; ++row) CopyRow(page, Byte(row + lines), Byte(row), left, width);
    for (int row = bottom - lines + 1; row <= bottom; ++row) BlankRow(page, Byte(row), left, width, attribute);
  } else {
    // Goes upwards for the same reason: 7 to 9, 6 to 8, 5 to 7, then blank 5 and 6.
    for (int row = bottom; row - lines >= top; --row) CopyRow(page, Byte(row - lines), Byte(row), left, width);
    for (int row = top; row < top + lines; ++row) BlankRow(page, Byte(row), left, width, attribute);
  }
}

// AL lines (0 clears), BH the attribute of the new rows, CH/CL top left, DH/DL bottom right.
void BiosVideo::ScrollUp(Registers& regs) { ScrollWindow(true, regs.al(), regs.bh(), regs.ch(), regs.cl(), regs.dh(), regs.dl()); }
void BiosVideo::ScrollDown(Registers& regs) { ScrollWindow(false, regs.al(), regs.bh(), regs.ch(), regs.cl(), regs.dh(), regs.dl()); }
