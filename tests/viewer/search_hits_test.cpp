// Hits of a search: the line on row 12 and the found text highlighted where
// the row shows it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "search_module.h"

namespace {

constexpr Byte HitAttr = 0x30;

std::vector<std::pair<int, int>> HighlightedCells(const ScreenSnapshot& s) {
  std::vector<std::pair<int, int>> cells;
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (s.Attr(col, row) == HitAttr) cells.emplace_back(row, col);
    }
  }
  return cells;
}

// The line number the bottom row shows: the line on the last text row.
int LastLineShown(const ScreenSnapshot& s) { return std::stoi(s.Text(25, 4, 8)); }

struct HitCase {
  const char* name;
  std::vector<Word> keys;
  int hitLine;
  int row;
  std::string rowText;  // what the hit's row begins with
  int highlightFrom, highlightTo;  // 0: nothing highlighted
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class SearchHit : public testing::TestWithParam<HitCase> {};

TEST_P(SearchHit, ShowsTheLineAndHighlightsTheMatch) {
  const HitCase& c = GetParam();
  HeadlessResult run = RunOn(SearchModule(), c.keys);
  ASSERT_FALSE(run.exited);
  const ScreenSnapshot& s = run.screen;
  int topLine = c.hitLine >= 11 ? c.hitLine - 10 : 1;
  EXPECT_EQ(LastLineShown(s), std::min(topLine + 22, 500));
  EXPECT_EQ(s.Text(c.row, 1, int(c.rowText.size())), c.rowText);
  std::vector<std::pair<int, int>> expected;
  for (int col = c.highlightFrom; c.highlightFrom > 0 && col <= c.highlightTo; ++col) {
    expected.emplace_back(c.row, col);
  }
  EXPECT_EQ(HighlightedCells(s), expected);
  EXPECT_EQ(s.Text(25, 1, 4), " L: ");
}

std::vector<Word> Then(std::vector<Word> keys, std::vector<Word> more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Hits, SearchHit,
    testing::Values(
        HitCase{"AmongTheFirstTenLines", Find("alpha"), 5, 6, "Line 0005 alpha", 11, 15},
        HitCase{"Line11OnRow12", Find("bravo"), 11, 12, "Line 0011 bravo", 11, 15},
        HitCase{"Line12MovesTheTop", Find("charlie"), 12, 12, "Line 0012 charlie", 11, 17},
        HitCase{"LowerFindsUpper", Find("dos"), 30, 12, "Line 0030 DOS", 11, 13},
        HitCase{"RRepeatsFromTheNextLine", Then(Find("dos"), {Key::Char('r')}), 50, 12,
                "Line 0050 Dos", 11, 13},
        HitCase{"EnterRepeats", Then(Find("DOS"), {Key::Enter, Key::Enter}), 70, 12,
                "Line 0070 dos", 11, 13},
        HitCase{"AcrossHighlightCodes", Find("foxtrot"), 250, 12, "Line 0250 fox", 11, 17},
        HitCase{"TabMatchesEightBlanks", Find("tab        here"), 450, 12, "Line 0450 tab", 11, 25},
        HitCase{"UnderASidewaysScroll", Then(Keys({Times(10, Key::Right)}), Find("xyzzy")), 300, 12,
                "\xAE" "lmnXYZZY", 5, 9},
        HitCase{"NotOverTheScrolledMarker", Then(Keys({Times(14, Key::Right)}), Find("xyzzy")), 300,
                12, "\xAE" "YZZY", 2, 5},
        HitCase{"ScreenOnlyLine", Find("delta"), 350, 12, "delta screen only", 1, 5},
        HitCase{"InsideTheHiddenMarker", Find("prog"), 400, 12, "shown text", 0, 0},
        HitCase{"AcrossTheMarkersEnd", Find("arg]sho"), 400, 12, "shown text", 1, 3},
        HitCase{"BeyondColumn80", Find("kilo"), 420, 12, "Line 0420 xxx", 0, 0},
        HitCase{"LastLine", Find("echo"), 500, 12, "Line 0500 echo", 11, 14}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SearchHit, LastLineLeavesBlankRowsBelow) {
  const ScreenSnapshot s = RunOn(SearchModule(), Find("echo")).screen;
  EXPECT_EQ(s.Text(2, 1, 9), "Line 0490");
  for (int row = 13; row <= 24; ++row) EXPECT_EQ(s.Text(row), std::string(80, ' ')) << row;
}

TEST(SearchHit, OnAMonochromeScreenInBlackOnLightGrey) {
  MachineConfig machine;
  machine.adapter = AdapterProfile::Mda;
  const ScreenSnapshot s = RunOn(SearchModule(), Find("alpha"), machine).screen;
  ASSERT_EQ(s.Text(6, 1, 15), "Line 0005 alpha");
  for (int col = 9; col <= 17; ++col) {
    EXPECT_EQ(s.Attr(col, 6), col >= 11 && col <= 15 ? 0x70 : 0x07) << col;
  }
}

// A repeat before any hit (here after a cancelled scope question) searches
// the range from its start. The cancelled question keeps the confirmed text,
// so Enter repeats like R.
TEST(SearchRepeat, BeforeTheFirstHitStartsAtTheRangesStart) {
  for (Word repeat : {Key::Char('r'), Key::Enter}) {
    const ScreenSnapshot s = RunOn(SearchModule(), Then(Find("alpha", Key::Esc), {repeat})).screen;
    EXPECT_EQ(s.Text(6, 1, 15), "Line 0005 alpha") << repeat;
    EXPECT_EQ(HighlightedCells(s).size(), 5u) << repeat;
  }
}

TEST(SearchRepeat, EnterDoesNothingAfterACancelledTextInput) {
  // The page stays where the first search put it.
  std::vector<Word> keys = Then(Find("dos"), {Key::Char('f'), Key::Esc, Key::Enter});
  const ScreenSnapshot s = RunOn(SearchModule(), keys).screen;
  EXPECT_EQ(LastLineShown(s), 20 + 22);
}

// The highlight covers only characters that the row shows: a text code that the
// row does not draw (cut at the right edge, or begun left of a sideways view)
// leaves its cells as they are.
struct HighlightCase {
  const char* name;
  std::string line;  // as the bank holds it; 7Fh is the text code " the "
  std::string search;
  int rightSteps;
  std::string highlighted;  // the characters of the highlighted cells, left to right
};

void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.name; }

class SearchHighlight : public testing::TestWithParam<HighlightCase> {};

TEST_P(SearchHighlight, CoversOnlyWhatTheRowShows) {
  const HighlightCase& c = GetParam();
  ModulePlan plan;
  plan.lines = {"before", c.line};
  const EmbeddedContent& module = BuildModule(plan);
  HeadlessResult run = RunOn(module, Then(Keys({Times(c.rightSteps, Key::Right)}), Find(c.search)));
  ASSERT_FALSE(run.exited);
  std::string highlighted;
  for (int col = 1; col <= 80; ++col) {
    if (run.screen.Attr(col, 3) == HitAttr) highlighted.push_back(char(run.screen.Char(col, 3)));
  }
  EXPECT_EQ(highlighted, c.highlighted) << run.screen.Text(3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchHighlight,
    testing::Values(
        HighlightCase{"DrawnTextCode", "a\x7F" "b", "the", 0, "the"},
        HighlightCase{"TextCodeCutAtTheRightEdge", std::string(76, 'x') + "\x7F" "zz", "the", 0, ""},
        HighlightCase{"MatchRunningIntoACutTextCode", std::string(74, 'x') + "ab\x7F", "ab t", 0, "ab"},
        HighlightCase{"TextCodeBegunLeftOfTheView", "\x7F" "abc", "he a", 1, "a"},
        HighlightCase{"TextCodeWhollyInTheView", "ab\x7F" "c", "the", 1, "the"},
        // "~" takes no column: the match stands one column to the left for each before it.
        HighlightCase{"PastPageMarks", "~a~bcd", "bcd", 0, "bcd"},
        HighlightCase{"PageMarkInTheHiddenMarkerTakesNoPart", "[X:a~b]c~de", "de", 0, "de"}),
    [](const testing::TestParamInfo<HighlightCase>& param) { return std::string(param.param.name); });

}  // namespace
