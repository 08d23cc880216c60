// The three modules as built: settings, counts, sizes and the line conventions
// the viewer relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/machine/cp437.h"
#include "tests/content/built_modules.h"
#include "tools/cp437_text.h"

namespace {

// What differs between the modules; the expectations shared by all of them stand in the tests.
struct ModuleShape {
  int number;
  int sections;
  int infoLines;
};
// GoogleTest finds this by its name and prints the module number in its messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const ModuleShape& shape, std::ostream* os) { *os << "module " << shape.number; }

class ModuleConventions : public testing::TestWithParam<ModuleShape> {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can use module and its
  // blocks without checking them.
  void SetUp() override {
    const BuiltModule& built = TutorialModule(GetParam().number);
    ASSERT_TRUE(built.outcome.blocks) << built.error;
    module = &built;
  }

  const BuiltModule* module = nullptr;
};

// The size is compared first, so a line shorter than the text is never read past its end.
bool StartsWith(const std::vector<Byte>& bytes, std::size_t at, std::string_view text) {
  return bytes.size() >= at + text.size() && std::equal(text.begin(), text.end(), bytes.begin() + at);
}

// The marker follows the raw-line byte where there is one, hence the start at 1 for raw lines.
bool IsProgramLine(const StoredLine& line) {
  return StartsWith(line.stored, line.raw ? 1 : 0, ProgramMarker.View());
}

// The code page 437 bytes of a text, as the stored lines hold it.
std::string Cp437(std::u32string_view text) {
  // Each character must exist in code page 437, because the result of the lookup is used without a
  // check.
  std::string bytes;
  for (char32_t c : text) bytes.push_back(char(*Cp437FromUnicode(c)));
  return bytes;
}

// Turns stored bytes into UTF-8, so that a failed comparison of frame glyphs can be read in the
// test's output.
std::string Readable(const std::string& cp437) {
  std::string text;
  for (char c : cp437) AppendGlyphUtf8(text, Byte(c));
  return text;
}

std::string Repeated(std::u32string_view glyph, std::size_t times) {
  std::string row;
  for (std::size_t i = 0; i < times; ++i) row += Cp437(glyph);
  return row;
}

// Every IN SHORT box of the three modules: three blanks, then a frame of 70
// columns from corner to corner.
constexpr std::size_t InShortIndent = 3, InShortWidth = 70;

TEST_P(ModuleConventions, SettingsAndCountsAreThoseOfTheTutorial) {
  const IndexRecord& record = RecordOf(*module);
  EXPECT_EQ(record.Indent, 0);
  EXPECT_EQ(record.ColourScheme, 5);
  EXPECT_EQ(record.MenuColourScheme, 1);
  EXPECT_NE(record.TextCodesFlag, 0);
  EXPECT_EQ(record.OutputPermission, OutputBoth);
  EXPECT_FALSE(record.ModuleLabel.Empty());
  ASSERT_EQ(record.BannerLineCount, 3);
  for (const auto& banner : record.BannerLines) EXPECT_FALSE(banner.Empty());
  // The record holds the number of sections in two fields, and both must agree with the expected
  // one.
  EXPECT_EQ(record.SectionCount, GetParam().sections);
  EXPECT_EQ(record.SectionStartCount, GetParam().sections);
  EXPECT_EQ(record.InfoLineCount, GetParam().infoLines);
}

TEST_P(ModuleConventions, LinesAreInRangeAndFillBankOneIntoBankTwo) {
  const IndexRecord& record = RecordOf(*module);
  const int lines = record.LineTable[0];
  EXPECT_GE(lines, 3100);
  EXPECT_LE(lines, 3800);
  const int lastInBank1 = record.BankLastLine[0];
  // Fatal, because lastInBank1 is used as an index below. The list counts from 0, so that index is
  // the line after the last of bank 1, the first of bank 2; the 1 added to its size is for its
  // line end.
  ASSERT_LT(lastInBank1, lines) << "nothing lies in bank 2";
  const BuildStats& stats = module->outcome.stats;
  EXPECT_GT(stats.bank2Bytes, 0u);
  // Bank 1 is full: the first line of bank 2 would not have fitted behind the last of bank 1.
  EXPECT_GT(stats.bank1Bytes + module->lines[lastInBank1].stored.size() + 1, TextBankSize);
}

TEST_P(ModuleConventions, SeparatorsStandBeforeEverySectionAndNowhereElse) {
  const IndexRecord& record = RecordOf(*module);
  std::vector<int> separators;
  // Collects lines with a tilde anywhere in them, so that a stray one inside a text shows up as a
  // surplus separator. The check for a line of just "~" comes afterwards.
  for (int n = 1; n <= int(module->lines.size()); ++n)
    if (ExpandedText(*module, module->lines[n - 1], true).find('~') != std::string::npos) separators.push_back(n);
  std::vector<int> expected;
  for (int i = 0; i < record.SectionStartCount; ++i) expected.push_back(record.SectionStarts[i] - 1);
  EXPECT_EQ(separators, expected);
  for (int n : separators) EXPECT_EQ(ExpandedText(*module, module->lines[n - 1], true), "~") << "line " << n;

  const int leadingEmpty = expected.empty() ? 0 : expected.front() - 1;
  EXPECT_TRUE(leadingEmpty == 1 || leadingEmpty == 2) << leadingEmpty << " lines before the first section";
  for (int n = 1; n <= leadingEmpty; ++n) EXPECT_TRUE(module->lines[n - 1].stored.empty()) << "line " << n;
}

TEST_P(ModuleConventions, EverySectionBeginsWithARawHeading) {
  const IndexRecord& record = RecordOf(*module);
  for (int i = 0; i < record.SectionStartCount; ++i) {
    const StoredLine& heading = module->lines[record.SectionStarts[i] - 1];
    EXPECT_TRUE(heading.raw) << "section " << i + 1;
    // The stored bytes include the raw-line byte, so a heading with any text has at least two.
    EXPECT_GT(heading.stored.size(), 1u) << "section " << i + 1 << " has an empty heading";
  }
}

TEST_P(ModuleConventions, LinesAreShortAndUseOnlyTheBoldPairBalanced) {
  for (int n = 1; n <= int(module->lines.size()); ++n) {
    const StoredLine& line = module->lines[n - 1];
    // Stored and shown length are both limited, since they can differ either way: text codes and
    // tabs can grow when expanded, while highlight codes and the raw-line byte drop out.
    EXPECT_LE(line.stored.size(), 96u) << "line " << n;
    EXPECT_LE(ExpandedText(*module, line, false).size(), 96u) << "line " << n;
    // 0x06 switches bold on and 0x05 switches it off. A code that asks for the state already in
    // force is an error, and each line starts with bold off and must end so.
    bool bold = false;
    for (Byte b : ExpandedText(*module, line, true)) {
      if (b == 0x0C) ADD_FAILURE() << "form feed in line " << n;
      if (!InHighlightCodes(b)) continue;
      if (b != 0x05 && b != 0x06) {
        ADD_FAILURE() << "highlight code " << int(b) << " in line " << n;
      } else if ((b == 0x06) == bold) {
        ADD_FAILURE() << "highlight " << (bold ? "switched on twice" : "switched off while off") << " in line " << n;
      }
      bold = b == 0x06;
    }
    EXPECT_FALSE(bold) << "highlight left on at the end of line " << n;
    EXPECT_FALSE(StartsWith(line.stored, line.raw ? 1 : 0, ScreenOnlyMarker.View())) << "screen-only line " << n;
  }
}

TEST_P(ModuleConventions, ProgramLinesAreRawAndShowTextAfterTheirMarker) {
  int programLines = 0;
  for (int n = 1; n <= int(module->lines.size()); ++n) {
    const StoredLine& line = module->lines[n - 1];
    if (!IsProgramLine(line)) continue;
    ++programLines;
    EXPECT_TRUE(line.raw) << "line " << n;
    const std::string text = ExpandedText(*module, line, false);
    const auto close = text.find(']');
    // Fatal, because close + 1 would wrap round to 0 for npos and the search below would look at
    // the marker itself.
    ASSERT_NE(close, std::string::npos) << "line " << n;
    EXPECT_NE(text.find_first_not_of(' ', close + 1), std::string::npos) << "no text after the marker, line " << n;
  }
  EXPECT_GE(programLines, 5);
  EXPECT_LE(programLines, 10);
}

// Finds each box by its title, then walks down its rows until the bottom edge. The edges are
// compared whole, the rows between them only by their length and their two sides.
TEST_P(ModuleConventions, InShortBoxesHaveOneWidthAndEveryRowIsClosed) {
  const std::string indent(InShortIndent, ' ');
  const std::string titleStart = Cp437(U"┌─ IN SHORT ");
  // The title start is 12 glyphs and the right corner one more, so 70 - 13 = 57 dashes fill the
  // row. The bottom edge has two corners and 68 dashes.
  const std::string top = indent + titleStart + Repeated(U"─", InShortWidth - 13) + Cp437(U"┐");
  const std::string bottom = indent + Cp437(U"└") + Repeated(U"─", InShortWidth - 2) + Cp437(U"┘");
  const std::string side = Cp437(U"│");
  int boxes = 0;
  const int count = int(module->lines.size());
  for (int n = 1; n <= count; ++n) {
    const std::string title = ExpandedText(*module, module->lines[n - 1], false);
    // The title is looked for anywhere in the line, so a box with the wrong indent is still found
    // and then fails the comparison.
    if (title.find(titleStart) == std::string::npos) continue;
    ++boxes;
    EXPECT_EQ(Readable(title), Readable(top)) << "line " << n;
    int row = n + 1;
    for (; row <= count; ++row) {
      const std::string text = ExpandedText(*module, module->lines[row - 1], false);
      if (text.starts_with(indent + Cp437(U"└"))) {
        EXPECT_EQ(Readable(text), Readable(bottom)) << "line " << row;
        break;
      }
      // In code page 437 a glyph is one byte, so the size in bytes is the width in columns: 3 + 70
      // = 73. A blank must separate the text from the frame on both sides.
      const bool framed = text.size() == InShortIndent + InShortWidth && text.starts_with(indent + side + " ") &&
                          text.ends_with(" " + side);
      EXPECT_TRUE(framed) << "line " << row << " of the box of line " << n << ": " << Readable(text);
      // Stops at the first broken row, so one unclosed box does not report every line down to the
      // end of the module.
      if (!framed) break;
    }
    // Only a walk that ran out of lines leaves row at count + 1.
    EXPECT_LE(row, count) << "the box of line " << n << " is never closed";
    // The search goes on below the row where the walk stopped.
    n = row;
  }
  // Guards against a title that no longer matches, which would let the test pass without looking
  // at a single box.
  EXPECT_GT(boxes, 0);
}

TEST_P(ModuleConventions, KeyNamesAreJoinedWithAHyphen) {
  for (int n = 1; n <= int(module->lines.size()); ++n) {
    const std::string text = ExpandedText(*module, module->lines[n - 1], false);
    // Compared in lower case so that "Ctrl+" and "CTRL+" are caught too; the message shows the
    // line as written.
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* joined : {"ctrl+", "alt+", "shift+"})
      EXPECT_EQ(lower.find(joined), std::string::npos) << "line " << n << ": " << text;
  }
}

// The name generator ends each test's name in Module1, Module2 or Module3, where GoogleTest would
// otherwise use a running index from 0.
INSTANTIATE_TEST_SUITE_P(Tutorial, ModuleConventions,
                         testing::Values(ModuleShape{1, 20, 10}, ModuleShape{2, 18, 9}, ModuleShape{3, 6, 10}),
                         [](const testing::TestParamInfo<ModuleShape>& param) {
                           return "Module" + std::to_string(param.param.number);
                         });

}  // namespace
