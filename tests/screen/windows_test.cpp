// Screen save areas and pop-up windows.
#include <gtest/gtest.h>

#include "host/headless/headless.h"
#include "platform/console/console.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"
#include "screen/cursor.h"
#include "screen/shapes.h"
#include "screen/windows.h"
#include "tests/support/screen_machine.h"

namespace {

struct CursorState {
  Byte x, y, top, bottom;
  // The defaulted comparison covers position and shape together, so one EXPECT_EQ checks the full
  // cursor state.
  bool operator==(const CursorState&) const = default;
};
CursorState ReadCursor() {
  CursorState c;
  GetCursor(c.x, c.y, c.top, c.bottom);
  return c;
}

struct Geometry { AdapterProfile adapter; Byte rows; };
// Used for failure messages. The test names need a generator of their own below, since GoogleTest
// allows only letters, digits and underscores in them.
void PrintTo(const Geometry& g, std::ostream* os) { *os << AdapterName(g.adapter) << ", " << int(g.rows) << " rows"; }

class WindowsTest : public testing::TestWithParam<Geometry> {
 protected:
  void SetUp() override {
    rows = GetParam().rows;
    StartScreenMachine(GetParam().adapter, rows);
    FillScreenWithPattern(rows);
    // A position and shape set on purpose, so that a close which fails to bring them back shows up
    // in the comparison.
    SetCursorPos(33, 7);
    SetCursorShape(3, 9);
  }
  Byte rows = 25;
};

TEST_P(WindowsTest, OpenAndCloseRestoreEveryCellAndTheCursor) {
  auto before = ScreenCells(rows);
  CursorState cursor = ReadCursor();
  // The top of the heap before opening; it must return to this value, which shows that closing
  // gives back what opening took.
  FarPtr heapBefore = HeapPtr();
  OpenWindow(10, 5, 30, 10, 15, 1, 6);
  // The caller writes inside the window and around it within the saved rectangle.
  PutAttrStr(9, 11, 0x4F, String("shadow row scribble"));
  FillRect(12, 6, 20, 8, 0, 7, '#');
  SetCursorPos(1, rows);
  // Together with the move before it, this changes both the position and the shape that closing
  // has to restore.
  HideCursor();
  CloseWindow();
  EXPECT_EQ(ScreenCells(rows), before);
  EXPECT_EQ(ReadCursor(), cursor);
  EXPECT_EQ(WindowDepth, 0);
  EXPECT_EQ(HeapPtr(), heapBefore);
}

TEST_P(WindowsTest, NestedWindowsCloseInReverseOrder) {
  auto before = ScreenCells(rows);
  OpenWindow(8, 6, 72, 20, 15, 1, 1);
  PutText(10, 8, 14, 1, String("first window"));
  // Taken after the text is written, so closing the second window must bring back the first one's
  // contents as well as its frame.
  auto withFirst = ScreenCells(rows);
  // Moves the cursor between the two openings. The first window's saved position (33, 7) must
  // still come back at the end, not this one.
  SetCursorPos(2, 2);
  // The lower edge lies at row 23 or 48, below the first window's row 20, so the saved area spans
  // both the window and the screen behind it.
  OpenWindow(20, 10, 60, rows - 2, 7, 0, 7);
  EXPECT_EQ(WindowDepth, 2);
  CloseWindow();
  EXPECT_EQ(ScreenCells(rows), withFirst);
  CloseWindow();
  EXPECT_EQ(ScreenCells(rows), before);
  auto cursor = ReadCursor();
  EXPECT_EQ(cursor.x, 33);
  EXPECT_EQ(cursor.y, 7);
}

TEST_P(WindowsTest, SaveAndRestoreRectGiveBackTheScreenOfTheSave) {
  auto before = ScreenCells(rows);
  FarPtr buf;
  // Two bytes per cell: 4000 bytes for 25 rows, 8000 for 50.
  GetMem(buf, 80 * rows * 2);
  SaveRect(1, 1, 80, rows, buf);
  // Blanks the screen first, since otherwise a RestoreRect that did nothing would pass.
  FillRect(1, 1, 80, rows, 7, 0, ' ');
  RestoreRect(1, 1, 80, rows, buf);
  EXPECT_EQ(ScreenCells(rows), before);
  // The buffer holds the rows one after another.
  SaveRect(5, 3, 6, 4, buf);
  const Byte* b = HostAddress(buf);
  // Row y starts at byte (y - 1) * 160, and column 5 lies 8 bytes further in.
  const std::size_t row3 = 2 * 160, row4 = 3 * 160;
  // Two rows of two cells fill 8 bytes: row 3 in bytes 0 to 3 and row 4 directly behind in 4 to 7,
  // without the gap they have on the screen.
  EXPECT_EQ(std::vector<Byte>(b, b + 8),
            std::vector<Byte>({before[row3 + 8], before[row3 + 9], before[row3 + 10], before[row3 + 11],
                               before[row4 + 8], before[row4 + 9], before[row4 + 10], before[row4 + 11]}));
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsTest,
                         testing::Values(Geometry{AdapterProfile::Mda, 25}, Geometry{AdapterProfile::Cga, 25},
                                         Geometry{AdapterProfile::Ega, 25}, Geometry{AdapterProfile::Vga, 50}),
                         [](const auto& p) {
                           return std::string(AdapterName(p.param.adapter)) + std::to_string(p.param.rows);
                         });

TEST(OpenWindow, ShadowWindowCellByCell) {
  StartScreenMachine(AdapterProfile::Vga, 25);
  FillScreenWithPattern(25);
  ScreenSnapshot before = TakeScreenSnapshot();
  OpenWindow(10, 5, 30, 10, 15, 1, 6);
  ScreenSnapshot s = TakeScreenSnapshot();

  // The first open window is entry 1 of the stack, and its record is read while the window is
  // still open.
  WindowRecord& w = *FarAs<WindowRecord>(WindowStack[1]);
  // The saved rectangle is the window (10, 5) to (30, 10) widened by one column on the left and
  // one row below, to take in the shadow.
  EXPECT_EQ(w.RectX1, 9);
  EXPECT_EQ(w.RectY1, 5);
  EXPECT_EQ(w.RectX2, 30);
  EXPECT_EQ(w.RectY2, 11);

  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x) {
      bool inWindow = x >= 10 && x <= 30 && y >= 5 && y <= 10;
      // The shadow is the window moved one column left and one row down, less what the window
      // covers. Cell (30, 11) is therefore saved but not shaded.
      bool inShadow = (x == 9 && y >= 6 && y <= 11) || (y == 11 && x >= 10 && x <= 29);
      if (inWindow) {
        ASSERT_EQ(s.Attr(x, y), 0x1F) << x << "," << y;
        // The frame's sides stand one column inside the window, while its top and bottom lie on
        // the window's own edge rows. Columns 10 and 30 stay blank.
        bool frameColumn = x == 11 || x == 29;
        bool frameRow = (y == 5 || y == 10) && x >= 11 && x <= 29;
        if (!frameColumn && !frameRow) {
          ASSERT_EQ(s.Char(x, y), ' ') << x << "," << y;
        }
      } else if (inShadow) {
        ASSERT_EQ(s.Attr(x, y), 0x03) << x << "," << y;
        // The shadow recolours a cell and leaves its character readable.
        ASSERT_EQ(s.Char(x, y), before.Char(x, y)) << x << "," << y;
      } else {
        ASSERT_EQ(s.Attr(x, y), before.Attr(x, y)) << x << "," << y;
        ASSERT_EQ(s.Char(x, y), before.Char(x, y)) << x << "," << y;
      }
    }
  // Columns 11 to 29 are 19 cells: a corner, 17 line characters and a corner.
  EXPECT_EQ(s.Text(5, 11, 29), "\xDA" + std::string(17, '\xC4') + "\xBF");
  EXPECT_EQ(s.Text(7, 11, 11), "\xB3");
  EXPECT_EQ(s.Text(10, 11, 29), "\xC0" + std::string(17, '\xC4') + "\xD9");
  CloseWindow();
}

TEST(OpenWindow, WithoutShadowSavesOnlyTheWindow) {
  // Style 1 anywhere, and a shadow style at column 1, where there is no room for
  // the shadow: the style then reaches the frame as its character.
  struct Case { Integer x1; FrameStyle style; Byte corner; };
  for (Case c : {Case{10, 1, 0xDA}, Case{1, 6, 0x06}}) {
    StartScreenMachine(AdapterProfile::Vga, 25);
    FillScreenWithPattern(25);
    ScreenSnapshot before = TakeScreenSnapshot();
    OpenWindow(c.x1, 5, 30, 10, 15, 1, c.style);
    WindowRecord& w = *FarAs<WindowRecord>(WindowStack[1]);
    EXPECT_EQ(w.RectX1, c.x1);
    // Row 10 is the window's own last row; with a shadow this would be 11.
    EXPECT_EQ(w.RectY2, 10);
    ScreenSnapshot s = TakeScreenSnapshot();
    // The corner stands one column inside the window, at column 11 or 2.
    EXPECT_EQ(s.Char(c.x1 + 1, 5), c.corner);
    for (int x = 1; x <= 80; ++x) EXPECT_EQ(s.Attr(x, 11), before.Attr(x, 11)) << x;
    // A window at column 1 has no cell to its left to look at.
    if (c.x1 > 1) {
      EXPECT_EQ(s.Attr(c.x1 - 1, 6), before.Attr(c.x1 - 1, 6));
    }
    CloseWindow();
  }
}

TEST(OpenWindow, MoreThanTenWindowsStillNestSafely) {
  StartScreenMachine(AdapterProfile::Vga, 25);
  FillScreenWithPattern(25);
  auto before = ScreenCells(25);
  // Each window lies three columns right and one row down from the last and overlaps it. The
  // twelfth spans (35, 13) to (53, 19), still on the screen.
  for (int i = 0; i < 12; ++i)
    OpenWindow(Integer(2 + i * 3), Integer(2 + i), Integer(20 + i * 3), Integer(8 + i), 15, 1, 6);
  EXPECT_EQ(WindowDepth, 12);
  for (int i = 0; i < 12; ++i) CloseWindow();
  EXPECT_EQ(WindowDepth, 0);
  EXPECT_EQ(ScreenCells(25), before);
}

TEST(CloseWindow, WithNoWindowOpenChangesNothing) {
  StartScreenMachine(AdapterProfile::Vga, 25);
  FillScreenWithPattern(25);
  auto before = ScreenCells(25);
  // A position of its own, so that restoring a cursor nobody saved would be noticed.
  SetCursorPos(4, 4);
  CloseWindow();
  EXPECT_EQ(ScreenCells(25), before);
  EXPECT_EQ(WindowDepth, 0);
  EXPECT_EQ(ReadCursor().x, 4);
}

TEST(FillRect, FillsTheWholeScreen) {
  StartScreenMachine(AdapterProfile::Cga, 25);
  FillScreenWithPattern(25);
  FillRect(1, 1, 80, 25, 7, 0, ' ');
  ScreenSnapshot s = TakeScreenSnapshot();
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x) {
      ASSERT_EQ(s.Char(x, y), ' ');
      ASSERT_EQ(s.Attr(x, y), 0x07);
    }
}

TEST(ReadCell, GivesCharacterAndAttribute) {
  for (AdapterProfile adapter : {AdapterProfile::Mda, AdapterProfile::Cga}) {
    // The two adapters keep their cells in different segments, B000h and B800h, so the readers
    // must follow VideoSeg.
    StartScreenMachine(adapter, 25);
    PutAttrStr(40, 12, 0x1F, String("A"));
    CellAttr attr = 0;
    Byte ch = 0;
    ReadCell(40, 12, attr, ch);
    EXPECT_EQ(attr, 0x1F);
    EXPECT_EQ(ch, 'A');
    EXPECT_EQ(CharAt(40, 12), 'A');
  }
}

// Windows opened until the heap runs out: the run time's error 203 ends the program.
TEST(OpenWindow, ExhaustedHeapEndsWithRunTimeError203) {
  HeadlessRun run;
  HeadlessResult result = RunHeadless(run, [] {
    CreateProcess({});
    ConsoleInit();
    ScreenInit();
    WindowsInit();
    // Nothing closes these windows, and each saves 80 * 25 * 2 = 4000 bytes, so the loop can end
    // only through the run-time error.
    for (;;) OpenWindow(1, 1, 80, 25, 7, 0, 1);
  });
  // Ending with an error code must count as an orderly exit, not as a crash of the run.
  EXPECT_FALSE(result.crashed);
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, 203);
  bool reported = false;
  // Searches row by row, so the test does not depend on where the message lands.
  for (int y = 1; y <= 25; ++y) reported |= result.screen.Text(y).find("Runtime error 203") != std::string::npos;
  EXPECT_TRUE(reported);
}

}  // namespace
