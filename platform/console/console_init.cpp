// The console driver's start-up, text mode and window.
#include "platform/console/console.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/runtime_internal.h"
#include "platform/console/console_keyboard.h"
#include "platform/console/console_internal.h"

// Start-up and mode changes read the screen's geometry from the BIOS into Screen and derive the
// window in Win from it, so the order is mode, geometry, window. Both variables are shared with
// the driver's cursor and output code. Win holds absolute 0-based edges, and the functions that
// set or report it convert to and from 1-based values. The start attribute is read once and reused
// by later mode changes.
Byte TextAttr = 0x07;
bool CheckSnow = false;
ConsoleScreen Screen;
ConsoleWindow Win;

namespace {

constexpr FarPtr BiosRowsMinusOne = Ptr(BiosDataSegment, 0x84);

// Tests the whole word, so 0103h is not taken for mode 3.
bool IsTextMode(Word mode) { return mode <= 3 || mode == 7; }

void SetBiosMode(Byte mode) {
  Registers regs;
  regs.ax = MakeWord(0x00, mode);
  Intr(0x10, regs);
}

// An EGA or VGA answers function 12h with BL = 10h by changing BL or CX; only
// they keep the row count in the BIOS data area.
Byte BiosRowCount() {
  Registers regs;
  regs.ax = 0x1200;
  regs.bx = 0x0010;
  // BL and CX start with known values, so a BIOS that ignores the call is recognised by finding
  // both unchanged.
  regs.cx = 0xFFFF;
  Intr(0x10, regs);
  bool answered = regs.bl() != 0x10 || regs.cx != 0xFFFF;
  // The data area holds the number of the last row, so 24 means 25 rows.
  return answered ? Byte(PeekByte(BiosRowsMinusOne) + 1) : 25;
}

void TakeScreenGeometry() {
  Registers regs;
  regs.ax = 0x0F00;
  Intr(0x10, regs);
  Screen.mode = regs.al();
  Screen.columns = regs.ah();
  Screen.videoSegment = Screen.mode == 7 ? MonoVideoSegment : ColourVideoSegment;
  Screen.rows = BiosRowCount();
}

Byte AttributeUnderCursor() {
  Registers regs;
  regs.ax = 0x0800;
  regs.bx = 0;
  Intr(0x10, regs);
  return regs.ah();
}

void TakeTextFileToConsole(TextFile& f, TextFile::Mode mode) {
  Assign(f, "");
  f.mode = mode;
  f.console = true;
}

}  // namespace

void SetWholeScreenWindow() { Win = ConsoleWindow{0, 0, Byte(Screen.columns - 1), Byte(Screen.rows - 1)}; }

void ConsoleInit() {
  Registers regs;
  regs.ax = 0x0F00;
  Intr(0x10, regs);
  if (!IsTextMode(regs.al())) SetBiosMode(3);
  TakeScreenGeometry();
  // Comes after any mode change, since setting the mode clears the screen and homes the cursor,
  // which changes the cell being read.
  Screen.startAttr = AttributeUnderCursor();
  TextAttr = Screen.startAttr;
  SetWholeScreenWindow();
  TakeTextFileToConsole(Input, TextFile::Mode::Input);
  TakeTextFileToConsole(Output, TextFile::Mode::Output);
  InstallCtrlBreakHandler();
}

Byte StartAttribute() { return Screen.startAttr; }

void TextMode(Word mode) {
  SetBiosMode(IsTextMode(mode) ? Byte(mode) : 3);
  TakeScreenGeometry();
  SetWholeScreenWindow();
  TextAttr = Screen.startAttr;
}

void Window(Byte x1, Byte y1, Byte x2, Byte y2) {
  // Rejecting 0 here keeps the subtractions below from wrapping to 255. A refused window leaves
  // the old one and the cursor as they were.
  if (x1 < 1 || x1 > x2 || x2 > Screen.columns || y1 < 1 || y1 > y2 || y2 > Screen.rows) return;
  Win = ConsoleWindow{Byte(x1 - 1), Byte(y1 - 1), Byte(x2 - 1), Byte(y2 - 1)};
  // Needs the new Win, because GotoXY counts from the window's corner.
  GotoXY(1, 1);
}

Byte WindowLeft() { return Byte(Win.left + 1); }
Byte WindowTop() { return Byte(Win.top + 1); }
Byte WindowRight() { return Byte(Win.right + 1); }
Byte WindowBottom() { return Byte(Win.bottom + 1); }
Byte ScreenRowCount() { return Screen.rows; }
