// Rectangles, frames and centred text.
#include <gtest/gtest.h>

#include <string>

#include "host/headless/headless.h"
#include "screen/shapes.h"
#include "screen/video.h"
#include "tests/support/screen_machine.h"

namespace {

// Each test starts on a patterned screen with a snapshot of it, so a write outside the intended
// area shows up as a difference.
class ShapesTest : public testing::Test {
 protected:
  void SetUp() override {
    StartScreenMachine(AdapterProfile::Vga, 25);
    FillScreenWithPattern(25);
    before = TakeScreenSnapshot();
  }
  // Every cell outside the listed columns of the listed rows is unchanged.
  void ExpectUnchangedOutside(int x1, int y1, int x2, int y2) {
    // The rectangle is inclusive. One with x2 below x1 has no inside, so every cell of the screen
    // is then compared.
    ScreenSnapshot now = TakeScreenSnapshot();
    for (int y = 1; y <= 25; ++y)
      for (int x = 1; x <= 80; ++x)
        if (x < x1 || x > x2 || y < y1 || y > y2) {
          ASSERT_EQ(now.Char(x, y), before.Char(x, y)) << x << "," << y;
          ASSERT_EQ(now.Attr(x, y), before.Attr(x, y)) << x << "," << y;
        }
  }
  ScreenSnapshot before;
};

// 80 is the most an 80-character string can hold. A larger count falls back to a single character
// instead of being cut to 80: 81 and 255 both give length 1.
TEST(RepeatChar, LimitsCountsAbove80ToOneCharacter) {
  struct Case { Byte n; std::size_t length; };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{80, 80}, Case{81, 1}, Case{255, 1}}) {
    ShortString<80> s = RepeatChar(c.n, '-');
    EXPECT_EQ(s.Length(), c.length) << int(c.n);
    EXPECT_EQ(s.View(), std::string(c.length, '-'));
  }
}

TEST_F(ShapesTest, PaintRectColoursAndKeepsCharacters) {
  PaintRect(3, 4, 7, 6, 14, 4);
  ScreenSnapshot s = TakeScreenSnapshot();
  for (int y = 4; y <= 6; ++y)
    for (int x = 3; x <= 7; ++x) {
      // The background is the high digit and the foreground the low one: 4 * 16 + 14 = 4Eh.
      EXPECT_EQ(s.Attr(x, y), 0x4E);
      EXPECT_EQ(s.Char(x, y), before.Char(x, y));
    }
  ExpectUnchangedOutside(3, 4, 7, 6);
}

TEST_F(ShapesTest, PaintRectAndBlankRectDoNothingWhenRowsAreUpsideDown) {
  PaintRect(1, 9, 80, 8, 7, 0);
  BlankRect(1, 9, 80, 8, 7, 0);
  // An empty rectangle, so the whole screen must still match the snapshot.
  ExpectUnchangedOutside(1, 1, 0, 0);
}

TEST_F(ShapesTest, PaintRectKeepsItsWidthInEightBits) {
  // Right of left: 5 - 10 + 1 wraps to a width of 252 cells, running on over the rows.
  PaintRect(10, 2, 5, 2, 15, 1);
  ScreenSnapshot s = TakeScreenSnapshot();
  EXPECT_EQ(s.Attr(10, 2), 0x1F);
  EXPECT_EQ(s.Attr(80, 4), 0x1F);   // cell 10 + 251 = column 21 of row 5 is the last
  // Counting cells from zero, column 10 of row 2 is cell 80 + 9 = 89. The last of 252 cells is 89
  // + 251 = 340 = 4 * 80 + 20, which is column 21 of row 5.
  EXPECT_EQ(s.Attr(21, 5), 0x1F);
  EXPECT_EQ(s.Attr(22, 5), before.Attr(22, 5));
}

// The right edge of 90 is cut to 80, leaving six cells. Without the cap, the 16 cells would run on
// into columns 1 to 10 of row 2, which the last check would catch.
TEST_F(ShapesTest, BlankRectIsCappedAtColumn80) {
  BlankRect(75, 1, 90, 1, 7, 0);
  ScreenSnapshot s = TakeScreenSnapshot();
  for (int x = 75; x <= 80; ++x) {
    EXPECT_EQ(s.Char(x, 1), ' ');
    EXPECT_EQ(s.Attr(x, 1), 0x07);
  }
  ExpectUnchangedOutside(75, 1, 80, 1);
}

// The corner in column 80 of row 25 is the delicate one: console output there would scroll the
// screen. Finding the top edge still in row 1 afterwards shows that nothing moved.
TEST_F(ShapesTest, DrawFrameOnTheWholeScreen) {
  DrawFrame(1, 1, 80, 25, 15, 1, 1);
  ScreenSnapshot s = TakeScreenSnapshot();
  EXPECT_EQ(s.Char(1, 1), 0xDA);
  EXPECT_EQ(s.Char(80, 1), 0xBF);
  EXPECT_EQ(s.Char(1, 25), 0xC0);
  EXPECT_EQ(s.Char(80, 25), 0xD9);
  for (int x = 2; x <= 79; ++x) {
    EXPECT_EQ(s.Char(x, 1), 0xC4);
    EXPECT_EQ(s.Char(x, 25), 0xC4);
  }
  for (int y = 2; y <= 24; ++y) {
    EXPECT_EQ(s.Char(1, y), 0xB3);
    EXPECT_EQ(s.Char(80, y), 0xB3);
  }
  for (int y = 1; y <= 25; ++y)
    for (int x : {1, 80}) EXPECT_EQ(s.Attr(x, y), 0x1F);
  for (int x = 1; x <= 80; ++x) {
    EXPECT_EQ(s.Attr(x, 1), 0x1F) << "column " << x;
    EXPECT_EQ(s.Attr(x, 25), 0x1F) << "column " << x;
  }
  // The inside stays as it was.
  for (int y = 2; y <= 24; ++y)
    for (int x = 2; x <= 79; ++x) ASSERT_EQ(s.Attr(x, y), before.Attr(x, y));
}

// Styles 0 to 4 pick a fixed set of characters, 0 being blanks and 1 the single line tested above.
// From 5 on, the low byte of the style is itself the character for corners and edges: 42 is an
// asterisk, and so is 12Ah, whose low byte is 2Ah = 42.
TEST_F(ShapesTest, FrameStylesAndTheirCharacters) {
  struct Case { FrameStyle style; std::string top, bottom, side; };
  const Case cases[] = {
      {0, "   ", "   ", " "},
      {2, "\xC9\xCD\xBB", "\xC8\xCD\xBC", "\xBA"},
      {3, "\xD6\xC4\xB7", "\xD3\xC4\xBD", "\xBA"},
      {4, "\xD5\xCD\xB8", "\xD4\xCD\xBE", "\xB3"},
      {5, "\x05\x05\x05", "\x05\x05\x05", "\x05"},
      {42, "***", "***", "*"},
      {0x12A, "***", "***", "*"},
  };
  for (const Case& c : cases) {
    // A 3 by 3 frame has one cell of each edge between its corners, so three characters show a
    // whole side. Each style is drawn over the one before.
    DrawFrame(10, 10, 12, 12, 7, 0, c.style);
    ScreenSnapshot s = TakeScreenSnapshot();
    EXPECT_EQ(s.Text(10, 10, 12), c.top) << c.style;
    EXPECT_EQ(s.Text(12, 10, 12), c.bottom) << c.style;
    EXPECT_EQ(s.Text(11, 10, 10), c.side) << c.style;
    EXPECT_EQ(s.Text(11, 12, 12), c.side) << c.style;
  }
}

// The edge lengths here are 21 - 20 - 1 = 0 columns and 4 - 3 - 1 = 0 rows. A length of zero must
// write nothing, not even one character.
TEST_F(ShapesTest, NarrowFramesWriteNoEdges) {
  DrawFrame(20, 3, 21, 8, 7, 0, 2);  // corners touch: no horizontal edge
  DrawFrame(30, 3, 40, 4, 7, 0, 2);  // two rows: no vertical edge
  ScreenSnapshot s = TakeScreenSnapshot();
  EXPECT_EQ(s.Text(3, 20, 21), "\xC9\xBB");
  EXPECT_EQ(s.Text(8, 20, 21), "\xC8\xBC");
  EXPECT_EQ(s.Text(4, 20, 21), "\xBA\xBA");
  EXPECT_EQ(s.Text(3, 30, 40), "\xC9" + std::string(9, '\xCD') + "\xBB");
  EXPECT_EQ(s.Text(4, 30, 40), "\xC8" + std::string(9, '\xCD') + "\xBC");
  // The cell right of the top right corner, where a surplus edge character would push the corner.
  EXPECT_EQ(s.Char(22, 3), before.Char(22, 3));
}

// The box fills columns 8 to 72, but its frame stands in columns 9 and 71, so a blank column in
// the box's colour remains on either side.
TEST_F(ShapesTest, DrawBoxBlanksAndFramesOneColumnInside) {
  DrawBox(8, 6, 72, 20, 15, 1, 1);
  ScreenSnapshot s = TakeScreenSnapshot();
  EXPECT_EQ(s.Char(9, 6), 0xDA);
  EXPECT_EQ(s.Char(71, 6), 0xBF);
  EXPECT_EQ(s.Char(9, 20), 0xC0);
  EXPECT_EQ(s.Char(71, 20), 0xD9);
  for (int y = 6; y <= 20; ++y) {
    EXPECT_EQ(s.Char(8, y), ' ');
    EXPECT_EQ(s.Char(72, y), ' ');
    // Column 40 cuts through the middle: line characters on the first and last row, blanks
    // between.
    EXPECT_EQ(s.Char(40, y), y == 6 || y == 20 ? 0xC4 : ' ');
    for (int x = 8; x <= 72; ++x) ASSERT_EQ(s.Attr(x, y), 0x1F);
  }
  ExpectUnchangedOutside(8, 6, 72, 20);
}

// The start column is left plus half the free width, rounded down. Between 10 and 70 there are 61
// columns, so "abc" leaves 58 and starts at 10 + 29 = 39; "ab" leaves 59 and starts there too.
// Text wider than the space starts at the left column.
TEST_F(ShapesTest, PutCentredPlacesTextBetweenTheColumns) {
  struct Case { Byte left, right; std::string text; int column; };
  const Case cases[] = {
      {10, 70, "abc", 39},
      {10, 70, std::string(61, 'x'), 10},
      {10, 70, std::string(70, 'y'), 10},   // runs past column 70
      {1, 80, "ab", 40},
      {1, 80, "abc", 39},                  // odd surplus: the extra blank on the right
      {10, 70, "ab", 39},
      {1, 80, std::string(100, 'z'), 1},
  };
  for (const Case& c : cases) {
    // Refilled for each case, as they share row 12 and the text before would otherwise still stand
    // around the new one.
    FillScreenWithPattern(25);
    PutCentred(c.left, c.right, 12, 15, 1, String(c.text));
    ScreenSnapshot s = TakeScreenSnapshot();
    // Of the 100 characters in the last case, the 80 that fit on the row are expected.
    std::size_t shown = std::min<std::size_t>(c.text.size(), 80);
    EXPECT_EQ(s.Text(12, c.column, int(c.column + shown - 1)), c.text.substr(0, shown)) << c.text;
    EXPECT_EQ(s.Attr(c.column, 12), 0x1F);
    // Column 1 has no left neighbour to look at.
    if (c.column > 1) {
      EXPECT_NE(s.Attr(c.column - 1, 12), 0x1F) << "nothing around is cleared";
    }
    // Text of 80 characters fills the row and has no cell behind it. The 70 characters from column
    // 10 end in column 79, so column 80 can still be checked.
    if (shown < 80) {
      EXPECT_EQ(s.Char(int(c.column + shown), 12), before.Char(int(c.column + shown), 12));
    }
  }
}

}  // namespace
