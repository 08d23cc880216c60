#pragma once
// The console text driver: a text window on the screen, the current text
// attribute, output at the cursor with scrolling inside the window, line insert
// and delete, clearing, key test and key read, delay, text mode, Ctrl-Break.
// Coordinates are 1-based and relative to the window.
#include <string_view>

#include "platform/machine/types.h"

extern Byte TextAttr;     // the current text attribute
extern bool CheckSnow;    // wait for the retrace before each cell (set by the input unit)

// Start-up: switches to mode 3 when the BIOS mode is not 0 to 3 or 7; takes the
// attribute of the cell under the cursor as the start attribute; the row count
// from the BIOS on EGA and VGA, else 25; the window is the whole screen; Input and
// Output become the console.
void ConsoleInit();
Byte StartAttribute();

// Sets the mode through the BIOS (mode 3 when the value is not a text mode);
// the window becomes the whole screen and the attribute the start attribute.
void TextMode(Word mode);
void Window(Byte x1, Byte y1, Byte x2, Byte y2);  // a window outside the screen is ignored
Byte WindowLeft();
Byte WindowTop();
Byte WindowRight();
Byte WindowBottom();
Byte ScreenRowCount();  // rows of the whole screen as the console took them

void GotoXY(Byte x, Byte y);  // a position outside the window is ignored
Byte WhereX();
Byte WhereY();
void TextColor(Byte colour);  // TextAttr := (TextAttr and 70h) or colour
void ClrScr();                // the window in TextAttr, cursor to its top left
void ClrEol();
void InsLine();  // a blank line at the cursor row, the rows below move down
void DelLine();  // the cursor row goes, the rows below move up, a blank bottom row

// Output at the cursor in TextAttr: 07h rings the bell, 08h moves back, 0Ah to
// the next row, 0Dh to the window's first column; past the window's right edge
// to the next row, past its bottom the window scrolls up.
void ConsoleWrite(std::string_view text);

// Ctrl-Break seen by either of these ends the program: the console echoes "^C",
// then the orderly exit with exit code 255.
bool KeyPressed();
Byte ReadKey();  // a key without a character reads as 0, then its scan code

void Delay(Word milliseconds);
