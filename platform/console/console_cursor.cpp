// The cursor relative to the console window, the attribute, clearing and line
// insert and delete: all through the BIOS video services.
#include "platform/console/console.h"
#include "platform/machine/interrupts.h"
#include "platform/console/console_internal.h"

// Leaves the cursor position with the BIOS and asks for it whenever it is needed, always on page
// 0. Callers use 1-based window coordinates, which are converted here to absolute 0-based cells
// through Win. Clearing and line editing all become scrolls of some part of the window.
CursorPosition BiosCursor() {
  Registers regs;
  regs.ax = 0x0300;
  regs.bx = 0;
  Intr(0x10, regs);
  return CursorPosition{regs.dl(), regs.dh()};
}

void SetBiosCursor(CursorPosition at) {
  Registers regs;
  regs.ax = 0x0200;
  regs.bx = 0;
  regs.dx = MakeWord(at.row, at.column);
  Intr(0x10, regs);
}

void ScrollRectangle(bool up, Byte lines, Byte left, Byte top, Byte right, Byte bottom) {
  Registers regs;
  regs.ax = MakeWord(up ? 0x06 : 0x07, lines);
  regs.bx = MakeWord(TextAttr, 0);
  regs.cx = MakeWord(top, left);
  regs.dx = MakeWord(bottom, right);
  Intr(0x10, regs);
}

void GotoXY(Byte x, Byte y) {
  if (x < 1 || y < 1) return;
  // Wider than a byte so that a large x cannot wrap: left 10 and x 250 give 259, which is refused,
  // where a byte would hold 3.
  unsigned column = Win.left + x - 1u, row = Win.top + y - 1u;
  if (column > Win.right || row > Win.bottom) return;
  SetBiosCursor(CursorPosition{Byte(column), Byte(row)});
}

Byte WhereX() { return Byte(BiosCursor().column - Win.left + 1); }
Byte WhereY() { return Byte(BiosCursor().row - Win.top + 1); }

// The old bit 7 is dropped, but one in colour gets through: 1Fh with colour 84h becomes 94h.
void TextColor(Byte colour) { TextAttr = Byte((TextAttr & 0x70) | colour); }

void ClrScr() {
  ScrollRectangle(true, 0, Win.left, Win.top, Win.right, Win.bottom);
  SetBiosCursor(CursorPosition{Win.left, Win.top});
}

void ClrEol() {
  CursorPosition at = BiosCursor();
  // A count of 0 blanks this one-row rectangle; the cursor does not move.
  ScrollRectangle(true, 0, at.column, at.row, Win.right, at.row);
}

void InsLine() {
  CursorPosition at = BiosCursor();
  // Starting at the cursor row keeps the rows above still; the window's bottom row is lost.
  ScrollRectangle(false, 1, Win.left, at.row, Win.right, Win.bottom);
}

void DelLine() {
  CursorPosition at = BiosCursor();
  ScrollRectangle(true, 1, Win.left, at.row, Win.right, Win.bottom);
}
