// The section menu's keys: the bar's moves, Enter, Esc and Q.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_layout_cases.h"
#include "menu_modules.h"

namespace {

// This is the bar's colour on a colour screen under menu schemes 1 and 2. Under scheme 3 or on a
// monochrome screen the bar is 70h, and SelectedItem would find no item.
constexpr Byte SelectedAttr = 0x30;

// The item drawn in the selected colour; 0 when none, -1 when more than one.
int SelectedItem(const ScreenSnapshot& screen, const MenuLayoutCase& layout) {
  // The places come from the layout table, not from the screen, so the layout must be the one that
  // belongs to the module shown. Item i has index i - 1.
  std::vector<ItemPlace> places = ItemPlaces(layout);
  int selected = 0;
  for (int i = 1; i <= layout.sections; ++i) {
    if (screen.Attr(places[i - 1].x, places[i - 1].row) != SelectedAttr) continue;
    // The first match stores its number. A second one turns it into -1, which is not 0 and so
    // stays -1 whatever follows.
    selected = selected == 0 ? i : -1;
  }
  return selected;
}

// The keys that move the bar from item 1 down to item k.
std::vector<Word> ToItem(int k) { return Times(k - 1, Key::Down); }

struct BarCase {
  const char* name;
  int sections;
  std::vector<Word> keys;
  int expected;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class MenuBar : public testing::TestWithParam<BarCase> {};

// The module takes its title width from the layout case, so that the items stand where
// SelectedItem looks for them.
TEST_P(MenuBar, MovesToTheExpectedItem) {
  const BarCase& c = GetParam();
  const MenuLayoutCase& layout = LayoutFor(c.sections);
  HeadlessResult run = RunOn(BuildModule(SectionModule(c.sections, layout.titleWidth)), c.keys);
  ASSERT_FALSE(run.exited);
  EXPECT_EQ(SelectedItem(run.screen, layout), c.expected);
}

// Items run down the columns, and Left and Right keep the row and wrap around. 17 items stand as 1
// to 9 and 10 to 17: Right from 9 finds no ninth row and takes the last item, 17. 34 items stand
// as 1 to 12, 13 to 23 and 24 to 34: Right from 11 gives 23, but from 12 it gives 12 + 12 = 24,
// the top of column 3. 56 items start their columns at 1, 20 and 39.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuBar,
    testing::Values(
        BarCase{"OneColumnLeftAndRightStay", 8, Keys({ToItem(3), {Key::Left, Key::Right}}), 3},
        BarCase{"UpOnFirstWraps", 8, {Key::Up}, 8},
        BarCase{"DownOnLastWraps", 8, {Key::End, Key::Down}, 1},
        BarCase{"HomeAfterEnd", 8, {Key::End, Key::Home}, 1},
        BarCase{"AltF1IsUp", 8, {Key::AltF1}, 8},
        BarCase{"AltF9IsDown", 8, {Key::AltF9}, 2},
        BarCase{"AltF8IsEnd", 8, {Key::AltF8}, 8},
        BarCase{"CtrlF10IsHome", 8, {Key::End, Key::CtrlF10}, 1},
        BarCase{"OtherKeysLeaveTheMenuOpen", 8, {Key::F1, Key::Char('x'), Key::Char('1'), Key::Down}, 2},
        BarCase{"TwoColumnsRightFrom1", 17, {Key::Right}, 10},
        BarCase{"TwoColumnsLeftFrom10", 17, Keys({ToItem(10), {Key::Left}}), 1},
        BarCase{"TwoColumnsRightFrom9ToShorterColumn", 17, Keys({ToItem(9), {Key::Right}}), 17},
        BarCase{"TwoColumnsLeftFrom9ToShorterColumn", 17, Keys({ToItem(9), {Key::Left}}), 17},
        BarCase{"TwoColumnsRightFrom17", 17, {Key::End, Key::Right}, 8},
        BarCase{"TwoColumnsLeftFrom17", 17, {Key::End, Key::Left}, 8},
        BarCase{"TwoColumnsUpWraps", 17, {Key::Up}, 17},
        BarCase{"ThreeColumnsRightFrom11", 34, Keys({ToItem(11), {Key::Right}}), 23},
        BarCase{"ThreeColumnsRightFrom12IntoColumn3", 34, Keys({ToItem(12), {Key::Right}}), 24},
        BarCase{"ThreeColumnsLeftFrom12Limited", 34, Keys({ToItem(12), {Key::Left}}), 34},
        BarCase{"ThreeColumnsRightFrom34Wraps", 34, {Key::End, Key::Right}, 11},
        BarCase{"ThreeColumnsLeftFrom24", 34, Keys({ToItem(24), {Key::Left}}), 13},
        BarCase{"ThreeColumnsRightRoundTrip", 34, Times(3, Key::Right), 1},
        BarCase{"ThreeColumnsLeftRoundTrip", 34, Times(3, Key::Left), 1},
        BarCase{"FiftySixEnd", 56, {Key::End}, 56},
        BarCase{"FiftySixUpWraps", 56, {Key::Up}, 56},
        BarCase{"FiftySixDownWraps", 56, {Key::End, Key::Down}, 1},
        BarCase{"AltF4IsLeft", 56, {Key::AltF4}, 39},
        BarCase{"AltF6IsRight", 56, {Key::AltF6}, 20}),
    [](const auto& param) { return std::string(param.param.name); });

// Row 2 must hold the section's first line and row 4 its third, so the section starts at the top
// of the text area.
TEST(MenuEnter, JumpsToTheChosenSection) {
  const ScreenSnapshot s = RunOn(BuildModule(SectionModule(9, 10)), Keys({ToItem(5), {Key::Enter}})).screen;
  EXPECT_EQ(s.Text(2, 1, 7), SectionLine(5, 1));
  EXPECT_EQ(s.Text(4, 1, 7), SectionLine(5, 3));
  EXPECT_EQ(s.Text(1, 38, 49), "\x15-" + SectionTitle(5, 10));  // 23 + (42 - 12) div 2
}

// Scrolling stops once the last line is on the screen, but a jump puts the section's first line in
// row 2 even if nothing follows it.
TEST(MenuEnter, SectionOnTheLastLineLeavesBlankRowsBelow) {
  ModulePlan plan = SectionModule(2, 10);
  plan.lines.resize(plan.lines.size() - 2);  // section 2 keeps its first line only
  const ScreenSnapshot s = RunOn(BuildModule(plan), {Key::End, Key::Enter}).screen;
  EXPECT_EQ(s.Text(2, 1, 7), SectionLine(2, 1));
  for (int row = 3; row <= 24; ++row) EXPECT_EQ(s.Text(row), std::string(80, ' ')) << row;
}

// The line indicator in row 25 shows that the page has replaced the menu.
TEST(MenuEsc, AtStartShowsLineOne) {
  const ScreenSnapshot s = RunOn(BuildModule(SectionModule(9, 10)), {Key::Esc}).screen;
  EXPECT_EQ(s.Text(4, 1, 7), SectionLine(1, 1));  // line 1 empty, line 2 the "~"
  EXPECT_EQ(s.Text(25, 1, 4), " L: ");
}

TEST(MenuEsc, KeepsThePageAndTheMovedBar) {
  const EmbeddedContent& module = BuildModule(SectionModule(9, 10));
  // Enter shows section 3 and M opens the menu with the bar still on 3. Down moves it to 4, and
  // Esc leaves without a jump, so the page must still be section 3.
  std::vector<Word> keys = Keys({ToItem(3), {Key::Enter, Key::Char('m'), Key::Down, Key::Esc}});
  const ScreenSnapshot page = RunOn(module, keys).screen;
  EXPECT_EQ(page.Text(2, 1, 7), SectionLine(3, 1));

  // The longer list is played from the start again. The bar comes back on item 4, where it was
  // left, and not on the section being shown.
  keys.push_back(Key::F10);
  const ScreenSnapshot reopened = RunOn(module, keys).screen;
  EXPECT_EQ(SelectedItem(reopened, LayoutFor(9)), 4);
}

// Neither M nor F10 may replace the page, whose lines and indicator are still in place afterwards.
TEST(MenuWithOneSection, NeverOpens) {
  const ScreenSnapshot s = RunOn(BuildModule(SectionModule(1, 10)), {Key::Char('m'), Key::F10}).screen;
  EXPECT_EQ(s.Text(4, 1, 7), SectionLine(1, 1));
  EXPECT_EQ(s.Text(25, 1, 4), " L: ");
}

struct QuitKeys {
  const char* name;
  std::vector<Word> keys;
};

class MenuQuit : public testing::TestWithParam<QuitKeys> {};

// Blank text alone would not prove the clearing; the attribute 07h shows that the menu's colours
// are gone too.
TEST_P(MenuQuit, EndsTheProgramWithTheScreenGivenBack) {
  HeadlessResult run = RunOn(BuildModule(SectionModule(9, 10)), GetParam().keys);
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.screen.Text(14), std::string(80, ' '));
  EXPECT_EQ(run.screen.Attr(36, 14), 0x07);
  EXPECT_FALSE(run.screen.video.cursorHidden);
}

// In the third case Enter shows section 4 and Esc opens the menu again instead of asking the quit
// question, so the q is pressed in a reopened menu.
INSTANTIATE_TEST_SUITE_P(Keys, MenuQuit,
                         testing::Values(QuitKeys{"SmallQ", {Key::Char('q')}}, QuitKeys{"CapitalQ", {Key::Char('Q')}},
                                         QuitKeys{"QInTheMenuEscOpensAgain",
                                                  Keys({ToItem(4), {Key::Enter, Key::Esc, Key::Char('q')}})}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
