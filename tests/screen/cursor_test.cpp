// Cursor position and shape.
#include <gtest/gtest.h>

#include "platform/console/console.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "screen/cursor.h"
#include "tests/support/screen_machine.h"

namespace {

struct Shape { Byte top, bottom; };
// Reads the shape through GetCursor and drops the position.
Shape ReadShape() {
  Byte x, y, top, bottom;
  GetCursor(x, y, top, bottom);
  return {top, bottom};
}

TEST(NormalCursor, UsesTheLinesOfTheVideoSegment) {
  struct Case { AdapterProfile adapter; Byte top, bottom; };
  for (Case c : {Case{AdapterProfile::Mda, 12, 13}, Case{AdapterProfile::Cga, 6, 7},
                 Case{AdapterProfile::Vga, 6, 7}}) {
    StartScreenMachine(c.adapter);
    // Hiding first means a NormalCursor that did nothing would fail the checks below.
    HideCursor();
    NormalCursor();
    Shape s = ReadShape();
    EXPECT_EQ(s.top, c.top) << AdapterName(c.adapter);
    EXPECT_EQ(s.bottom, c.bottom) << AdapterName(c.adapter);
    EXPECT_FALSE(CurrentVideoState().cursorHidden);
  }
}

// A hidden cursor has to survive being saved and restored. GetCursor returns four bits a line, so
// the hidden state must be readable from the lines themselves: a top line of 14 with a bottom line
// of 0 starts below its end and shows nothing.
TEST(HideCursor, ReadsBackAsLines14To0AndHidesAgain) {
  StartScreenMachine(AdapterProfile::Vga);
  HideCursor();
  Shape s = ReadShape();
  EXPECT_EQ(s.top, 14);
  EXPECT_EQ(s.bottom, 0);
  // The cursor is made visible in between, so the hidden state checked next can come from
  // SetCursorShape alone.
  NormalCursor();
  SetCursorShape(s.top, s.bottom);
  EXPECT_TRUE(CurrentVideoState().cursorHidden);
}

// Bit 5 of the top line (20h) hides the cursor, but it lies above the four bits GetCursor keeps. A
// shape of 20h,7 therefore reads back as 0,7, and writing that back shows a full block: this way
// of hiding is lost in a save and restore.
TEST(GetCursor, DropsTheInvisibleFlagOfTheTopLine) {
  StartScreenMachine(AdapterProfile::Vga);
  SetCursorShape(0x20, 7);
  EXPECT_TRUE(CurrentVideoState().cursorHidden);
  Shape s = ReadShape();
  EXPECT_EQ(s.top, 0);
  EXPECT_EQ(s.bottom, 7);
  SetCursorShape(s.top, s.bottom);
  EXPECT_FALSE(CurrentVideoState().cursorHidden);
}

// Whatever high bits the BIOS hands back, only the low four of each line count.
TEST(GetCursor, KeepsTheLowFourBitsOfBothLines) {
  struct Case { Byte setTop, setBottom, top, bottom; };
  const Case cases[] = {
      {0x06, 0x07, 0x06, 0x07},  // nothing to drop
      {0x16, 0x07, 0x06, 0x07},  // bit 4 of the top line
      {0x3F, 0x1F, 0x0F, 0x0F},  // every high bit the BIOS keeps
      {0xE0, 0xF7, 0x00, 0x07},  // bits 5 to 7 of both lines
      {0x2C, 0x4D, 0x0C, 0x0D},
  };
  // One machine serves all the rows, as every SetCursorShape overwrites the shape before it.
  StartScreenMachine(AdapterProfile::Vga);
  for (const Case& c : cases) {
    SetCursorShape(c.setTop, c.setBottom);
    Shape shape = ReadShape();
    EXPECT_EQ(shape.top, c.top) << "set " << int(c.setTop) << "," << int(c.setBottom);
    EXPECT_EQ(shape.bottom, c.bottom) << "set " << int(c.setTop) << "," << int(c.setBottom);
  }
}

TEST(CursorPosition, AbsoluteThroughTheBiosAndRelativeThroughTheConsole) {
  StartScreenMachine(AdapterProfile::Vga, 25);
  Byte x, y, top, bottom;
  SetCursorPos(1, 1);
  GetCursor(x, y, top, bottom);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  SetCursorPos(80, 25);
  // The video state counts from zero, while SetCursorPos and GetCursor count from one: 80,25 is
  // stored as 79,24.
  EXPECT_EQ(CurrentVideoState().cursorColumn, 79);
  EXPECT_EQ(CurrentVideoState().cursorRow, 24);

  // The window covers rows 2 to 24. MoveCursor counts from its top left corner, so 1,1 lands on
  // screen row 2, which GetCursor reports, while CursorY gives the row inside the window.
  Window(1, 2, 80, 24);
  MoveCursor(1, 1);
  GetCursor(x, y, top, bottom);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(CursorX(), 1);
  EXPECT_EQ(CursorY(), 1);
  MoveCursor(5, 30);  // outside the window: ignored by the console
  EXPECT_EQ(CursorY(), 1);
}

}  // namespace
