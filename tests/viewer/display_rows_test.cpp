// The drawing of one text row: cut and scrolled markers, tabs and text codes at
// the right edge, highlight spans, hidden prefixes, raw lines and the margin.
// Scheme 5 draws plain text in 0Fh and highlighted text in 0Eh.
#include <gtest/gtest.h>

#include "core_harness.h"

namespace {

using namespace Key;

// A negative n would be cast to a huge length and std::string would throw. Row depends on this
// too: a text of more than 80 characters makes it ask Blanks for a negative count.
std::string X(int n) { return std::string(std::size_t(n), 'x'); }
std::string Blanks(int n) { return std::string(std::size_t(n), ' '); }
// Pads a row's text with blanks to 80 columns.
std::string Row(const std::string& text) { return text + Blanks(80 - int(text.size())); }

// The cases fill the members by position, so a case that sets indent must also spell out attrs and
// offset: "", 0, 4 means no attribute check, no scrolling and a margin of 4.
struct RowCase {
  const char* name;
  std::string line;
  std::string shown;       // the 80 characters of row 2
  std::string attrs = "";  // per column: N normal, H highlighted, empty: not checked
  int offset = 0;
  Byte indent = 0;
  Byte textCodesFlag = 1;
};

// Names the case in test listings.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class TextRow : public testing::TestWithParam<RowCase> {};

TEST_P(TextRow, IsDrawnFromTheLineBytes) {
  const RowCase& c = GetParam();
  ModulePlan plan;
  plan.lines = {c.line, "second"};
  plan.indent = c.indent;
  plan.textCodesFlag = c.textCodesFlag;
  HeadlessResult result = RunOn(BuildModule(plan), Times(c.offset, Right));
  ASSERT_FALSE(result.exited);
  // A miscounted case stops here instead of looking like a drawing error.
  ASSERT_EQ(c.shown.size(), 80u);
  EXPECT_EQ(result.screen.Text(2), c.shown);
  if (!c.attrs.empty()) {
    ASSERT_EQ(c.attrs.size(), 80u);
    for (int col = 1; col <= 80; ++col) {
      Byte expected = c.attrs[std::size_t(col - 1)] == 'H' ? 0x0E : 0x0F;
      EXPECT_EQ(result.screen.Attr(col, 2), expected) << "column " << col;
    }
  }
}

// Writes out runs of columns: {{'N', 2}, {'H', 78}} gives two N and then 78 H. The counts must add
// up to 80.
std::string Attrs(std::initializer_list<std::pair<char, int>> runs) {
  std::string s;
  for (auto [kind, count] : runs) s += std::string(std::size_t(count), kind);
  return s;
}

// The marker AFh takes column 80 when text would stand beyond it; a lone tab, page mark or
// highlight code there does not bring it out. In TabAtColumn75 the tab fills columns 75 to 80 and
// z would fall in 81, so five blanks and the marker remain. The code 7Fh expands to five columns:
// from column 76 it just fits, from 77 it would end in 81 and is blanked rather than drawn in
// part.
INSTANTIATE_TEST_SUITE_P(
    RightEdge, TextRow,
    testing::Values(
        RowCase{"Exactly80Columns", X(80), X(80)},
        RowCase{"Columns81", X(80) + "y", X(79) + "\xAF"},
        RowCase{"TabAtColumn75", X(74) + "\tz", X(74) + Blanks(5) + "\xAF"},
        RowCase{"TabAtColumn75Alone", X(74) + "\t", X(74) + Blanks(6)},
        RowCase{"TextCodeAtColumn77", X(76) + "\x7F" "zz", X(76) + Blanks(3) + "\xAF"},
        RowCase{"TextCodeEndingAt80", X(75) + "\x7F", X(75) + " the "},
        RowCase{"PageMarkAfter80", X(80) + "~", X(80)},
        RowCase{"TabAfter80", X(80) + "\t", X(80)},
        RowCase{"TabAndCharacterAfter80", X(80) + "\tq", X(79) + "\xAF"},
        RowCase{"HighlightCodeAfter80", X(80) + "\x06", X(80)},
        RowCase{"CutInsideSpan", "\x06" + X(81), X(79) + "\xAF", Attrs({{'H', 80}})},
        RowCase{"SpanLeftOpen", "ab\x06" "cd", Row("abcd"), Attrs({{'N', 2}, {'H', 78}})},
        RowCase{"SpanClosed", "a\x10" "b\x11" "c\x03" "d\x04", Row("abcd"),
                Attrs({{'N', 1}, {'H', 1}, {'N', 1}, {'H', 1}, {'N', 76}})}),
    [](const auto& c) { return std::string(c.param.name); });

// The marker AEh takes column 1 once the view is scrolled, even on an empty line.
// SpanAcrossLeftEdge at offset 3 starts at d, which the marker covers; efgh follow highlighted,
// ijk normal. With a margin of 4 and offset 2, abc starts in column 3.
INSTANTIATE_TEST_SUITE_P(
    ScrolledView, TextRow,
    testing::Values(
        RowCase{"OffsetOne", "abcdef", Row("\xAE" "cdef"), "", 1},
        RowCase{"OneCharacterLine", "a", Row("\xAE"), "", 1},
        RowCase{"EmptyLine", "", Row("\xAE"), "", 1},
        RowCase{"SpanAcrossLeftEdge", "\x06" "abcdefgh\x05" "ijk", Row("\xAE" "efghijk"),
                Attrs({{'N', 1}, {'H', 4}, {'N', 75}}), 3},
        RowCase{"TabAcrossLeftEdge", "\x06" "ab\tcd", Row("\xAE" + Blanks(5) + "cd"),
                Attrs({{'H', 1}, {'N', 5}, {'H', 74}}), 4},
        RowCase{"TextCodeAcrossLeftEdge", "\x7F" "abc", Row("\xAE   abc"), "", 1},
        RowCase{"MarginLeftOfTheView", "abc", Row("\xAE abc"), "", 2, 4},
        RowCase{"Cut", "ab" + X(80), "\xAE" + X(78) + "\xAF", "", 1}),
    [](const auto& c) { return std::string(c.param.name); });

// A prefix is hidden at the start of a line and is plain text further on. After a leading 01h the
// code 7Fh is shown as a character instead of being expanded; with the text codes switched off the
// 01h itself is shown too. A margin of 100 pushes all text past column 80, which leaves the right
// marker alone.
INSTANTIATE_TEST_SUITE_P(
    LineKinds, TextRow,
    testing::Values(
        RowCase{"EmptyLine", "", Row("")},
        RowCase{"ProgramLine", "[X:  PROG /W]Run it", Row("Run it")},
        RowCase{"ProgramLineIndented", "[X:PROG]Run it", Row("    Run it"), "", 0, 4},
        RowCase{"ProgramLineWithoutBracket", "[X:PROG", Row("")},
        RowCase{"ScreenOnlyLine", "-C-Screen", Row("Screen")},
        RowCase{"MarkerLaterIsText", "a-C-b", Row("a-C-b")},
        RowCase{"RawScreenOnlyLine", "\x01-C-\xC4\xB3", Row("\xC4\xB3")},
        RowCase{"RawLineShowsGraphics", "\x01\x7F\xDA\xC4", Row("\x7F\xDA\xC4")},
        RowCase{"TextCodesOff", "\x01\x7F", Row("\x01\x7F"), "", 0, 0, 0},
        RowCase{"TextCodeExpanded", "a\x7F" "b", Row("a the b")},
        RowCase{"FormFeedIsBlank", "a\x0C" "b", Row("a b")},
        RowCase{"PageMarkTakesNoColumn", "a~b", Row("ab")},
        RowCase{"Indent", "abc", Row("   abc"), "", 0, 3},
        RowCase{"IndentAbove80", "abc", Blanks(79) + "\xAF", "", 0, 100}),
    [](const auto& c) { return std::string(c.param.name); });

// Offset 1 matters because an existing empty line shows the left marker there, while a row without
// a line must not.
TEST(TextArea, RowsBeyondTheLastLineAreBlankWithoutMarker) {
  ModulePlan plan;
  plan.lines = {"abc"};
  for (int offset : {0, 1}) {
    HeadlessResult result = RunOn(BuildModule(plan), Times(offset, Right));
    ASSERT_FALSE(result.exited);
    for (int row = 3; row <= 24; ++row) {
      EXPECT_EQ(result.screen.Text(row), Blanks(80)) << "row " << row;
      EXPECT_EQ(RowAttrs(result.screen, row), std::vector<Byte>(80, 0x0F)) << "row " << row;
    }
  }
}

TEST(TextArea, ReadsLinesFromBothBanks) {
  ModulePlan plan;
  plan.lines = {"first", "last of bank 1", "first of bank 2", "fourth"};
  plan.bank1LastLine = 2;
  HeadlessResult result = RunOn(BuildModule(plan), {});
  ASSERT_FALSE(result.exited);
  EXPECT_EQ(result.screen.Text(3), Row("last of bank 1"));
  EXPECT_EQ(result.screen.Text(4), Row("first of bank 2"));
  EXPECT_EQ(result.screen.Text(5), Row("fourth"));
}

// Up and Down move the rows through the console and draw one row; the result
// must be the screen that a full redraw at the same line gives.
TEST(TextArea, ScrollingByOneLineMatchesAFullRedraw) {
  ModulePlan plan;
  // Number and count of x differ from line to line, so a row left in the wrong place shows up in
  // the cells.
  for (int n = 1; n <= 60; ++n) plan.lines.push_back("line " + std::to_string(n) + " \x06hi\x05 \t" + X(n));
  const EmbeddedContent& module = BuildModule(plan);
  struct Case {
    std::vector<Word> scrolled;
    std::vector<Word> redrawn;
  } cases[] = {
      {{Down}, {Down, Key::Tab, ShiftTab}},
      {{Down, Down, Up}, {Down, Key::Tab, ShiftTab}},
      {Keys({Times(5, Down), {Up}}), Keys({Times(4, Down), {Key::Tab, ShiftTab}})},
      {Keys({{PgDn}, Times(3, Space)}), Keys({{PgDn}, Times(3, Space), {Key::Tab, ShiftTab}})},
  };
  for (const Case& c : cases) {
    HeadlessResult scrolled = RunOn(module, c.scrolled);
    HeadlessResult redrawn = RunOn(module, c.redrawn);
    ASSERT_FALSE(scrolled.exited);
    EXPECT_EQ(scrolled.screen.cells, redrawn.screen.cells);
  }
}

}  // namespace
