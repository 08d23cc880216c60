// Every key of both key tables, aliases included, read back from the screen: the
// first text row shows TopLine, the ruler shows HorizontalOffset. The module has
// 68 lines on a 25-row screen: 23 lines on the screen, page steps of 22.
#include <gtest/gtest.h>

#include <algorithm>

#include "core_harness.h"

namespace {

struct KeyCase {
  const char* name;
  std::vector<Word> keys;
  int topLine;
  int offset;
};

// Names the case in test listings.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, MovesTheView) {
  const KeyCase& c = GetParam();
  // Built once and shared by the cases, since they differ in their keys and not in the module.
  static const EmbeddedContent& module = BuildModule(KeyModule(68));
  HeadlessResult result = RunOn(module, c.keys);
  ASSERT_FALSE(result.crashed);
  ASSERT_FALSE(result.exited);
  // The line number on row 2 is scrolled away once the view moves right; the
  // indicator's last line on the screen tells TopLine as well.
  if (c.offset == 0) {
    EXPECT_EQ(TopLineShown(result.screen), c.topLine);
  }
  // 23 lines fit on the screen, so the last one is topLine + 22, limited to the 68 lines there
  // are: 46 gives 68, and 67 gives 68 as well.
  std::string lastLine = std::to_string(std::min(c.topLine + 22, 68));
  // The number stands right-aligned in five columns, 23 as three blanks and two digits.
  EXPECT_EQ(result.screen.Text(25, 4, 8), std::string(5 - lastLine.size(), ' ') + lastLine);
  EXPECT_EQ(OffsetShown(result.screen), c.offset);
}

using namespace Key;

INSTANTIATE_TEST_SUITE_P(
    Vertical, KeyTable,
    testing::Values(
        KeyCase{"Start", {}, 1, 0},
        KeyCase{"Down", {Down}, 2, 0},
        KeyCase{"AltF9", {AltF9}, 2, 0},
        KeyCase{"Blank", {Space, Space}, 3, 0},
        KeyCase{"UpAtFirstLine", {Up}, 1, 0},
        KeyCase{"UpAfterDowns", {Down, Down, Up}, 2, 0},
        KeyCase{"AltF1", {Down, Down, AltF1}, 2, 0},
        KeyCase{"PgDn", {PgDn}, 23, 0},
        KeyCase{"AltF10", {AltF10}, 23, 0},
        KeyCase{"PgDnToLastTwoLines", {PgDn, PgDn, PgDn}, 67, 0},
        KeyCase{"PgDnStopsBeforeLastLine", {PgDn, PgDn, PgDn, PgDn}, 67, 0},
        KeyCase{"PgDnOntoLastLineDoesNothing", {End, PgDn}, 46, 0},
        KeyCase{"DownWithLastLineShown", Keys({Times(3, PgDn), {Down, Space}}), 67, 0},
        KeyCase{"DownStopsAtLastLine", Times(50, Down), 46, 0},
        KeyCase{"PgUpAtFirstLine", {PgUp}, 1, 0},
        KeyCase{"PgUpFromNearTop", Keys({Times(4, Down), {PgUp}}), 1, 0},
        KeyCase{"PgUpFromLinesOnScreen", Keys({Times(22, Down), {PgUp}}), 1, 0},
        KeyCase{"PgUpAfterPgDn", {PgDn, PgUp}, 1, 0},
        KeyCase{"PgUpByPage", Keys({Times(23, Down), {PgUp}}), 2, 0},
        KeyCase{"AltF2", {End, AltF2}, 24, 0},
        KeyCase{"End", {End}, 46, 0},
        KeyCase{"AltF8", {AltF8}, 46, 0},
        KeyCase{"CtrlPgDn", {CtrlPgDn}, 46, 0},
        KeyCase{"ShiftF3", {ShiftF3}, 46, 0},
        KeyCase{"Home", {End, Home}, 1, 0},
        KeyCase{"CtrlF10", {End, CtrlF10}, 1, 0},
        KeyCase{"CtrlPgUp", {End, CtrlPgUp}, 1, 0}),
    [](const auto& c) { return std::string(c.param.name); });

// Right and Tab both do nothing from offset 186 on, but a Tab that starts below it takes its full
// 8 columns. So 24 Tabs reach 184 + 8 = 192, and a Tab from 185 reaches 193, beyond the 186 where
// Right ends. To the left the offset stops at 0: Shift-Tab from 5 gives 0, and Del from 20 gives
// 12.
INSTANTIATE_TEST_SUITE_P(
    Sideways, KeyTable,
    testing::Values(
        KeyCase{"Right", {Right}, 1, 1},
        KeyCase{"AltF6", {AltF6, AltF6}, 1, 2},
        KeyCase{"RightReaches186", Times(186, Right), 1, 186},
        KeyCase{"RightStopsAt186", Times(190, Right), 1, 186},
        KeyCase{"LeftAtZero", {Left}, 1, 0},
        KeyCase{"Left", {Right, Right, Left}, 1, 1},
        KeyCase{"AltF4", {Right, Right, AltF4}, 1, 1},
        KeyCase{"TabKey", {Key::Tab}, 1, 8},
        KeyCase{"CtrlRight", {CtrlRight}, 1, 8},
        KeyCase{"ShiftF1", {ShiftF1}, 1, 8},
        KeyCase{"TabReaches192", Times(24, Key::Tab), 1, 192},
        KeyCase{"TabStopsAt192", Times(30, Key::Tab), 1, 192},
        KeyCase{"TabFrom185To193", Keys({Times(185, Right), {Key::Tab}}), 1, 193},
        KeyCase{"TabStopsAt193", Keys({Times(185, Right), {Key::Tab, Key::Tab}}), 1, 193},
        KeyCase{"TabFrom186DoesNothing", Keys({Times(186, Right), {Key::Tab}}), 1, 186},
        KeyCase{"RightFrom193DoesNothing", Keys({Times(185, Right), {Key::Tab, Right}}), 1, 193},
        KeyCase{"ShiftTabBelow8", Keys({Times(5, Right), {ShiftTab}}), 1, 0},
        KeyCase{"ShiftTabAtZero", {ShiftTab}, 1, 0},
        KeyCase{"CtrlLeft", {Key::Tab, Key::Tab, CtrlLeft}, 1, 8},
        KeyCase{"Del", Keys({Times(20, Right), {Del}}), 1, 12}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
