// Printouts byte for byte: the page-length command, headers, text lines, page
// ends, page breaks on "~" and form feed, and the fill of the last page.
#include <gtest/gtest.h>

#include "print_runs.h"
#include "tests/support/fixture_modules.h"

namespace {

struct Codes {
  std::string boldOn, boldOff, italicOn, italicOff, underlineOn, underlineOff;
};
const Codes Hp{"\x1B(s5B", "\x1B(s0B", "\x1B(s1S", "\x1B(s0S", "\x1B&dD", "\x1B&d@"};
const Codes Epson{"\x1B" "E", "\x1B" "F", "\x1B" "4", "\x1B" "5", std::string("\x1B-\x01", 3),
                  std::string("\x1B-\x00", 3)};

// P, the printer type, the whole manuscript, the page length typed (Enter
// alone keeps 66), then No to both options.
std::vector<Word> PrintWhole(char printerType, const std::string& pageLength = "") {
  return Keys({{Key::Char('p'), Key::Char(printerType), Key::Char('w')}, Typed(pageLength),
               {Key::Enter, Key::Enter, Key::Enter}});
}

// The fixture opens with its section menu: Enter takes the first section.
std::vector<Word> FromMenu(const std::vector<Word>& keys) { return Keys({{Key::Enter}, keys}); }

// The fixture printed whole with 66 lines a page: four pages, broken by the form
// feed of line 9 and by the "~" lines before the second and third sections;
// the "~" before the first section breaks nothing.
std::string FixturePrintout(const Codes& c, const std::string& pageLengthCommand) {
  return pageLengthCommand + PageHeader(1) +
         "\r\n"
         "\r\n"
         "Getting started with the command line\r\n"
         "The " + c.boldOn + "DIR" + c.boldOff + " command lists the files in the current directory.\r\n"
         "        A tab opens this line, and        another stands in it.\r\n"
         "Words can be " + c.underlineOn + "underlined" + c.underlineOff + ", " + c.boldOn + "bold" +
         c.boldOff + " or " + c.italicOn + "in italics" + c.italicOff + ".\r\n"
         "Braces stand for themselves when doubled: {like this}.\r\n"
         "\r\n"
         "A form feed\f" + PageHeader(2) + "stands in this line.\r\n"
         "Glyphs \xB0\xB1\xB2\xDB and \x82 make this line raw.\r\n"
         "\f" + PageHeader(3) + "\r\n" + FixtureSecondSectionOutput() +
         "\f" + PageHeader(4) + "\r\n"
         "Bank two\r\n"
         "When you type a command at the prompt, the command interpreter reads the\r\n"
         "line, finds the program and runs it. The name of the program comes first,\r\n"
         "and the parameters follow it, separated from the name by a blank.\r\n"
         "Most commands accept switches, written with a slash and a letter, which\r\n"
         "change what the command does: DIR /W shows the listing in wide form.\r\n"
         "This line and the lines after it are read from the second text bank.\r\n"
         "The file names of DOS have at most eight characters and an extension.\r\n"
         "The last line of the fixture.\r\n" +
         LineEnds(66 - 6 - 10);
}

TEST(PrintLayout, WholeFixtureOnHp) {
  ScratchFolder folder;
  OutputRun run = RunWithOutputs(FixtureModule(), FromMenu(PrintWhole('h')), folder);
  EXPECT_EQ(run.printed, FixturePrintout(Hp, "\x1B&l66P"));
  // Page 1's number line: 72 blanks, "1" and ".".
  ASSERT_GT(run.printed.size(), 6u + 76u);
  EXPECT_EQ(run.printed.substr(6, 76), std::string(72, ' ') + "1.\r\n");
}

TEST(PrintLayout, WholeFixtureOnEpson) {
  ScratchFolder folder;
  OutputRun run = RunWithOutputs(FixtureModule(), FromMenu(PrintWhole('e')), folder);
  EXPECT_EQ(run.printed, FixturePrintout(Epson, "\x1B" "C" "\x42"));
}

// Enter at the printer-type question means Epson.
TEST(PrintLayout, EnterChoosesEpson) {
  ScratchFolder folder;
  OutputRun run = RunWithOutputs(FixtureModule(), FromMenu(PrintWhole('\r')), folder);
  EXPECT_EQ(run.printed, FixturePrintout(Epson, "\x1B" "C" "\x42"));
}

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) lines.push_back("Line " + std::to_string(n));
  return lines;
}

std::string NumberedText(int from, int to) {
  std::string text;
  for (int n = from; n <= to; ++n) text += "Line " + std::to_string(n) + "\r\n";
  return text;
}

struct LayoutCase {
  const char* name;
  std::vector<std::string> lines;
  char printerType;
  std::string pageLength;
  std::string expected;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class PrintPages : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PrintPages, ByteForByte) {
  const LayoutCase& c = GetParam();
  ModulePlan plan;
  plan.lines = c.lines;
  ScratchFolder folder;
  OutputRun run = RunWithOutputs(BuildModule(plan), PrintWhole(c.printerType, c.pageLength), folder);
  EXPECT_EQ(run.printed, c.expected);
}

const std::string HpPageEnd = LineEnds(6);

INSTANTIATE_TEST_SUITE_P(
    Layouts, PrintPages,
    ::testing::Values(
        // One text line a page: each page ends with six line ends on HP.
        LayoutCase{"ShortestPageHp", NumberedLines(3), 'h', "13",
                   "\x1B&l13P" + PageHeader(1) + "Line 1\r\n" + HpPageEnd + PageHeader(2) +
                       "Line 2\r\n" + HpPageEnd + PageHeader(3) + "Line 3\r\n" + LineEnds(6)},
        LayoutCase{"ShortestPageEpson", NumberedLines(3), 'e', "13",
                   "\x1B" "C" "\x0D" + PageHeader(1) + "Line 1\r\n\f" + PageHeader(2) +
                       "Line 2\r\n\f" + PageHeader(3) + "Line 3\r\n" + LineEnds(6)},
        // 187 lines fill the page exactly: no page end, the job end fills to 199.
        LayoutCase{"LongestPageFilledExactly", NumberedLines(187), 'h', "199",
                   "\x1B&l199P" + PageHeader(1) + NumberedText(1, 187) + LineEnds(6)},
        LayoutCase{"LongestPageAndOneMore", NumberedLines(188), 'e', "199",
                   "\x1B" "C" "\xC7" + PageHeader(1) + NumberedText(1, 187) + "\f" + PageHeader(2) +
                       "Line 188\r\n" + LineEnds(199 - 6 - 1)},
        // The page end comes before a screen-only line that is then left out.
        LayoutCase{"ScreenOnlyLineAfterFullPage", {"Line 1", "-C-not printed"}, 'h', "13",
                   "\x1B&l13P" + PageHeader(1) + "Line 1\r\n" + HpPageEnd + PageHeader(2) +
                       LineEnds(7)},
        // "~" on the first text line of a page breaks nothing; later in a
        // page it breaks it, and the rest of its line opens the next page.
        LayoutCase{"PageMarks", {"~First", "Second~third", "Fourth"}, 'h', "",
                   "\x1B&l66P" + PageHeader(1) + "First\r\nSecond\f" + PageHeader(2) +
                       "third\r\nFourth\r\n" + LineEnds(66 - 6 - 2)},
        // A form feed breaks the page even at its top; on HP as well a break
        // is a form feed, not six line ends.
        LayoutCase{"FormFeedAtTopOfPage", {"One", "\x0CTwo"}, 'h', "13",
                   "\x1B&l13P" + PageHeader(1) + "One\r\n" + HpPageEnd + PageHeader(2) + "\f" +
                       PageHeader(3) + "Two\r\n" + LineEnds(6)},
        // Tabs as eight blanks, and an empty range line as a line end.
        LayoutCase{"TabsAndEmptyLines", {"a\tb", ""}, 'e', "",
                   "\x1B" "C" "\x42" + PageHeader(1) + "a        b\r\n\r\n" + LineEnds(66 - 6 - 2)}),
    [](const ::testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

// The margin is printed before every line and passes through the translation;
// the page number line has none.
TEST(PrintLayout, MarginBeforeEveryLine) {
  ModulePlan plan;
  plan.lines = {"One", ""};
  plan.indent = 4;
  ScratchFolder folder;
  OutputRun run = RunWithOutputs(BuildModule(plan), PrintWhole('e'), folder);
  EXPECT_EQ(run.printed,
            "\x1B" "C" "\x42" + PageHeader(1) + "    One\r\n    \r\n" + LineEnds(66 - 6 - 2));
}

}  // namespace
