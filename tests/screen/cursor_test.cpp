// Cursor position and shape.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/interrupts.h"
#include "platform/machine.h"
#include "screen/cursor.h"
#include "tests/support/screen_machine.h"

namespace {

struct Shape { Byte top, bottom; };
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
    HideCursor();
    NormalCursor();
    Shape s = ReadShape();
    EXPECT_EQ(s.top, c.top) << AdapterName(c.adapter);
    EXPECT_EQ(s.bottom, c.bottom) << AdapterName(c.adapter);
    EXPECT_FALSE(CurrentVideoState().cursorHidden);
  }
}

TEST(HideCursor, ReadsBackAsLines14To0AndHidesAgain) {
  StartScreenMachine(AdapterProfile::Vga);
  HideCursor();
  Shape s = ReadShape();
  EXPECT_EQ(s.top, 14);
  EXPECT_EQ(s.bottom, 0);
  NormalCursor();
  SetCursorShape(s.top, s.bottom);
  EXPECT_TRUE(CurrentVideoState().cursorHidden);
}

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

TEST(CursorPosition, AbsoluteThroughTheBiosAndRelativeThroughTheConsole) {
  StartScreenMachine(AdapterProfile::Vga, 25);
  Byte x, y, top, bottom;
  SetCursorPos(1, 1);
  GetCursor(x, y, top, bottom);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  SetCursorPos(80, 25);
  EXPECT_EQ(CurrentVideoState().cursorColumn, 79);
  EXPECT_EQ(CurrentVideoState().cursorRow, 24);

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
