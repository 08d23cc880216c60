#pragma once
// What the console driver's files share: the window in absolute 0-based screen
// coordinates, the screen as the driver took it, and the BIOS calls they all use.
#include "platform/machine/types.h"

struct ConsoleScreen {
  Byte mode = 3;
  Word videoSegment = 0xB800;
  Byte columns = 80;
  Byte rows = 25;
  Byte startAttr = 0x07;
};
extern ConsoleScreen Screen;

struct ConsoleWindow {
  Byte left = 0, top = 0, right = 79, bottom = 24;
};
extern ConsoleWindow Win;

struct CursorPosition {
  Byte column, row;  // absolute, 0-based
};
CursorPosition BiosCursor();
void SetBiosCursor(CursorPosition at);

// Interrupt 10h 06h (lines > 0 up) or 07h (down) on the rectangle, blank rows in TextAttr.
void ScrollRectangle(bool up, Byte lines, Byte left, Byte top, Byte right, Byte bottom);
void SetWholeScreenWindow();
