// The highlight of a hit covers only characters that the row shows: a text
// code that the row does not draw (cut at the right edge, or begun left of a
// sideways view) leaves its cells as they are.
#include <gtest/gtest.h>

#include "core_harness.h"

namespace {

constexpr Byte HitAttr = 0x30;

std::vector<Word> FindGlobally(const std::string& text, int rightSteps) {
  std::vector<Word> keys = Times(rightSteps, Key::Right);
  keys.push_back(Key::Char('f'));
  for (char c : text) keys.push_back(Key::Char(c));
  keys.push_back(Key::Enter);
  keys.push_back(Key::Enter);
  return keys;
}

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
  HeadlessResult run = RunOn(module, FindGlobally(c.search, c.rightSteps));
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
