#pragma once
// Shared by the video services of interrupt 10h, one file per group of functions.
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"

constexpr Byte ScreenColumns = 80;

// The adapter as the configuration gave it.
AdapterProfile VideoAdapter();
bool EgaOrVga();
Byte VideoRows();     // rows of the text screen
Word VideoSegment();  // B000h in mode 7, else B800h
bool VideoBlinking(); // what attribute bit 7 means now

Byte ActivePage();
FarPtr CellAt(Byte page, Byte row, Byte column);
Byte CursorRow(Byte page);
Byte CursorColumn(Byte page);
void PlaceCursor(Byte page, Byte row, Byte column);

// Moves the cells of a window of the active page by lines rows (0 or the
// window's height or more: clears it); the rows that come free get attribute.
void ScrollWindow(bool up, Byte lines, Byte attribute, Byte top, Byte left, Byte bottom, Byte right);

// One handler per function (AH), named apart from the calls a program makes.
namespace BiosVideo {
void SetVideoMode(Registers& regs);            // 00h
void SetCursorShape(Registers& regs);          // 01h
void SetCursorPosition(Registers& regs);       // 02h
void ReadCursor(Registers& regs);              // 03h
void ScrollUp(Registers& regs);                // 06h
void ScrollDown(Registers& regs);              // 07h
void ReadCharacterAndAttribute(Registers& regs);   // 08h
void WriteCharacterAndAttribute(Registers& regs);  // 09h
void Teletype(Registers& regs);                // 0Eh
void GetVideoMode(Registers& regs);            // 0Fh
void PaletteFunctions(Registers& regs);        // 10h (AL = 03h: blinking or bright backgrounds)
void AlternateFunctions(Registers& regs);      // 12h (BL = 10h and 32h)
void VideoStateFunctions(Registers& regs);     // 1Ch (AL = 00h: size of the save buffer)
}  // namespace BiosVideo

void BiosVideoService(Registers& regs);
