// The section menu's layout per number of sections, its frame, banner band and
// footer, and the three-column title cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu_layout_cases.h"
#include "menu_modules.h"

namespace {

constexpr Byte ItemAttr = 0x1F, SelectedAttr = 0x30;

// Checks a freshly opened menu against one table row. The module on screen must have been built
// with that row's section count and title width, since the expected titles are generated from
// both.
void ExpectLayout(const ScreenSnapshot& screen, const MenuLayoutCase& c) {
  std::vector<ItemPlace> places = ItemPlaces(c);
  int shown = ShownTitleWidth(c);
  // Columns of 40-character titles touch; there the neighbour's title stands.
  auto columnStartsAt = [&](int x) {
    return std::find(c.columnX.begin(), c.columnX.end(), x) != c.columnX.end();
  };
  // Items count from 1 and places from 0, so a table row's itemsPerColumn must add up to at least
  // its sections, or places is read past its end.
  for (int i = 1; i <= c.sections; ++i) {
    const ItemPlace& p = places[i - 1];
    SCOPED_TRACE("item " + std::to_string(i));
    // Text takes the row first and then an inclusive column range, while Char and Attr take the
    // column first. The title is built at full width and then cut, so a 30-wide title in three
    // columns must show its first 22 characters.
    EXPECT_EQ(screen.Text(p.row, p.x, p.x + shown - 1), SectionTitle(i, c.titleWidth).substr(0, shown));
    // A title must have a blank on its left, except at column 2, which borders the frame, or where
    // another title ends directly before it. With 40-wide titles at 1 and 41, 41 - 40 = 1 is a
    // column start, so the check is skipped.
    if (p.x > 2 && !columnStartsAt(p.x - shown)) {
      EXPECT_EQ(screen.Char(p.x - 1, p.row), ' ');
    }
    // The same on the right: column 80 belongs to the frame, and a title that starts right here
    // needs no blank before it.
    if (p.x + shown < 80 && !columnStartsAt(p.x + shown)) {
      EXPECT_EQ(screen.Char(p.x + shown, p.row), ' ');
    }
    EXPECT_EQ(screen.Attr(p.x, p.row), i == 1 ? SelectedAttr : ItemAttr);
  }
}

class MenuLayout : public testing::TestWithParam<MenuLayoutCase> {};

TEST_P(MenuLayout, PlacesEveryTitleByTheSectionCount) {
  const MenuLayoutCase& c = GetParam();
  HeadlessResult run = RunOn(BuildModule(SectionModule(c.sections, c.titleWidth)), {});
  ASSERT_FALSE(run.exited);
  ExpectLayout(run.screen, c);
}

// The width is part of the name because 18 sections occur twice; N18W32 and N18W40 keep the names
// unique, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(SectionCounts, MenuLayout, testing::ValuesIn(MenuLayoutCases()),
                         [](const auto& param) {
                           return "N" + std::to_string(param.param.sections) + "W" +
                                  std::to_string(param.param.titleWidth);
                         });

const std::string Footer = " Select with arrow keys, Enter to accept, Esc to cancel, Q to quit ";

class MenuFrame : public testing::TestWithParam<int> {};

// The items stay centred on row 14 while the frame and footer follow the rows.
TEST_P(MenuFrame, FrameAndFooterFollowTheScreenRows) {
  int rows = GetParam();
  MachineConfig machine;
  machine.rows = Byte(rows);
  HeadlessResult run = RunOn(BuildModule(SectionModule(8, 10)), {}, machine);
  const ScreenSnapshot& s = run.screen;
  EXPECT_EQ(s.Char(1, 1), 0xDA);
  EXPECT_EQ(s.Char(80, 1), 0xBF);
  EXPECT_EQ(s.Text(1, 2, 79), std::string(78, '\xC4'));
  EXPECT_EQ(s.Char(1, rows), 0xC0);
  EXPECT_EQ(s.Char(80, rows), 0xD9);
  EXPECT_EQ(s.Char(1, rows - 1), 0xB3);
  EXPECT_EQ(s.Char(80, 2), 0xB3);
  // The footer's 67 characters are centred in 80 columns: 1 + (80 - 67) div 2 = 7, so it ends at
  // 73.
  EXPECT_EQ(s.Text(rows, 7, 73), Footer);
  EXPECT_EQ(s.Text(rows, 2, 6), std::string(5, '\xC4'));
  EXPECT_EQ(s.Attr(40, rows), ItemAttr);
  EXPECT_EQ(s.Attr(40, rows - 1), ItemAttr);  // the fill
  // The expected rows are 10 to 17 for both screen heights.
  ExpectLayout(s, LayoutFor(8));
}

INSTANTIATE_TEST_SUITE_P(Rows, MenuFrame, testing::Values(25, 50),
                         [](const auto& p) { return "Rows" + std::to_string(p.param); });

// The left ramp is 20 columns wide and the right one 19, which leaves 41 between them to make 80.
// A change to one width must be balanced in the others.
std::string RampLeft() {
  return std::string(11, '\xB0') + std::string(5, '\xB1') + std::string(3, '\xB2') + "\xDB";
}
std::string RampRight() {
  return "\xDB" + std::string(3, '\xB2') + std::string(5, '\xB1') + std::string(10, '\xB0');
}

TEST(MenuBanner, ThreeLinesTakeRowsOneToFive) {
  const EmbeddedContent& module = WithRecord(BuildModule(SectionModule(8, 10)), [](IndexRecord& r) {
    r.BannerLineCount = 3;
    r.BannerLines[0] = "Tutorial on DOS";
    r.BannerLines[1] = "";
    r.BannerLines[2] = std::string(40, 'B');
  });
  const ScreenSnapshot s = RunOn(module, {}).screen;
  EXPECT_EQ(s.Text(1), RampLeft() + std::string(41, '\xDF') + RampRight());
  std::string blankRow = RampLeft() + std::string(41, ' ') + RampRight();
  std::string row2 = blankRow;
  row2.replace(32, 15, "Tutorial on DOS");  // column 33: 1 + (80 - 15) div 2
  EXPECT_EQ(s.Text(2), row2);
  EXPECT_EQ(s.Text(3), blankRow);
  std::string row4 = blankRow;
  // Forty characters start at column 1 + (80 - 40) div 2 = 21, index 20, directly after the left
  // ramp; column 61 stays blank.
  row4.replace(20, 40, std::string(40, 'B'));
  EXPECT_EQ(s.Text(4), row4);
  EXPECT_EQ(s.Text(5), RampLeft() + std::string(41, '\xDC') + RampRight());
  // The frame's left side goes on directly below the five banner rows.
  EXPECT_EQ(s.Char(1, 6), 0xB3);
  EXPECT_EQ(s.Attr(1, 3), 0x1F);
  // The text colour begins with the first character of the centred line; the blank before it keeps
  // the band's colour.
  EXPECT_EQ(s.Attr(33, 2), 0x1E);
  EXPECT_EQ(s.Attr(32, 2), 0x1F);
}

TEST(MenuThreeColumns, TitlesCutTo22StayCutOnTheStatusRowAndAtTheNextOpening) {
  const MenuLayoutCase& cut = LayoutFor(34);
  // The module and the numbers below are written out for 34 sections of width 30, so a changed
  // table row stops the test here.
  ASSERT_EQ(cut.sections, 34);
  ASSERT_EQ(cut.titleWidth, 30);
  const EmbeddedContent& module = BuildModule(SectionModule(34, 30));

  const ScreenSnapshot page = RunOn(module, {Key::Esc}).screen;
  // "\x15-" and 22 characters centred between columns 23 and 64 start at 32.
  EXPECT_EQ(page.Text(1, 32, 55), "\x15-" + SectionTitle(1, 30).substr(0, 22));
  // The blanks on both sides show that the title is really cut: uncut, its 32 characters with the
  // prefix would be centred from column 28 to 59 and run into both ranges.
  EXPECT_EQ(page.Text(1, 24, 31), std::string(8, ' '));
  EXPECT_EQ(page.Text(1, 56, 64), std::string(9, ' '));

  // The menu opened again must show the cut titles in the same places, with item 1 selected once
  // more.
  const ScreenSnapshot again = RunOn(module, {Key::Esc, Key::Char('m')}).screen;
  ExpectLayout(again, cut);
}

}  // namespace
