// LineText and SelectBank over the fixture module placed in emulated memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/machine/machine.h"
#include "platform/machine/memory.h"
#include "store/line_access.h"
#include "tests/support/fixture_modules.h"
#include "tests/support/place_content.h"

namespace {

// Each test gets a reset machine with the module placed anew, so a test may overwrite lines or
// index fields without disturbing the next.
class FixtureLines : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine(MachineConfig());
    PlaceContentForTest(FixtureModule());
  }

  static std::string Text(LineNumber line, bool keepHighlightCodes) {
    String text;
    LineText(line, text, keepHighlightCodes);
    return text.Str();
  }

  // The stored bytes of a line up to its carriage return.
  static std::string StoredBytes(LineNumber line) {
    // LineTable holds offsets within a bank, so the line's bank has to be selected before BankPtr
    // is used as their base.
    SelectBank(line);
    const char* first = reinterpret_cast<const char*>(HostAddress(Offset(BankPtr, Index().LineTable[line])));
    // The search stops after 256 bytes; a line without a carriage return by then comes back as
    // those 256 bytes.
    return std::string(first, std::find(first, first + 256, char(LineEnd)));
  }

  // Puts bytes (and a carriage return) in place of the last line, in bank 2's blank tail.
  static void PlaceLastLine(const std::string& bytes) {
    // Selecting the last line points BankPtr at bank 2, the base for the offset below.
    SelectBank(TotalLines);
    FarPtr at = Offset(BankPtr, Index().LineTable[TotalLines]);
    // The bytes must not contain a carriage return of their own, which would end the line early.
    for (char c : bytes) {
      PokeByte(at, Byte(c));
      at = Offset(at, 1);
    }
    PokeByte(at, LineEnd);
  }
};

TEST_F(FixtureLines, LinesOutsideTheManuscriptGiveTheEmptyText) {
  // Pins the fixture's size, which makes 30 the first number past the end.
  ASSERT_EQ(TotalLines, 29);
  for (LineNumber line : {LineNumber(0), LineNumber(TotalLines + 1), LineNumber(0xFFFF)}) {
    // Starts with text in it, so the test fails if LineText returns without clearing its argument.
    String text("left over");
    LineText(line, text, true);
    EXPECT_TRUE(text.Empty()) << "line " << line;
  }
  EXPECT_EQ(Text(TotalLines, true), "The last line of the fixture.");
}

struct LineCase {
  LineNumber line;
  std::string withHighlights;
  std::string withoutHighlights;
  bool raw;
};

TEST_F(FixtureLines, ExpandsTabsTextCodesAndHighlightCodes) {
  // Literals are split behind some escapes because a hex escape takes in as many hex digits as
  // follow: the D of "DIR" would otherwise become part of the code 06h.
  const LineCase cases[] = {
      {1, "", "", false},
      {2, "~", "~", false},
      {3, "Getting started with the command line", "Getting started with the command line", true},
      {4, "The \x06" "DIR\x05 command lists the files in the current directory.",
       "The DIR command lists the files in the current directory.", false},
      {5, "        A tab opens this line, and        another stands in it.",
       "        A tab opens this line, and        another stands in it.", false},
      {6, "Words can be \x03underlined\x04, \x06" "bold\x05 or \x10in italics\x11.",
       "Words can be underlined, bold or in italics.", false},
      {7, "Braces stand for themselves when doubled: {like this}.",
       "Braces stand for themselves when doubled: {like this}.", false},
      {9, "A form feed\x0Cstands in this line.", "A form feed\x0Cstands in this line.", false},
      {10, "Glyphs \xB0\xB1\xB2\xDB and \x82 make this line raw.",
       "Glyphs \xB0\xB1\xB2\xDB and \x82 make this line raw.", true},
      {14, "\xB3 C:\\>DIR    \xB3", "\xB3 C:\\>DIR    \xB3", true},
      {16, "[X:DIR /W]Press X to list the directory in wide form.",
       "[X:DIR /W]Press X to list the directory in wide form.", true},
      {18, "-C-This line is shown on the screen only.", "-C-This line is shown on the screen only.", false},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(Text(c.line, true), c.withHighlights) << "line " << c.line;
    // CurrentLineRaw describes the line read last, so it is checked directly after the call that
    // reads this line.
    EXPECT_EQ(CurrentLineRaw, c.raw) << "line " << c.line;
    EXPECT_EQ(Text(c.line, false), c.withoutHighlights) << "line " << c.line;
  }
}

TEST_F(FixtureLines, WithAndWithoutHighlightsDifferExactlyByTheHighlightCodes) {
  for (LineNumber line = 1; line <= TotalLines; ++line) {
    std::string with = Text(line, true);
    // Dropping the highlight codes from the full text must give the same result as asking for the
    // text without them.
    std::erase_if(with, [](char c) { return InHighlightCodes(Byte(c)); });
    EXPECT_EQ(with, Text(line, false)) << "line " << line;
  }
}

TEST_F(FixtureLines, TheLastLineOfBankOneAndTheFirstOfBankTwo) {
  LineNumber last = Index().BankLastLine[0];
  ASSERT_EQ(last, 26);
  // For a line of the manuscript SelectBank returns the line's own number, besides setting
  // BankPtr.
  EXPECT_EQ(SelectBank(last), last);
  EXPECT_EQ(BankPtr, TextBank1Address);
  EXPECT_EQ(Text(last, true), "change what the command does: DIR /W shows the listing in wide form.");

  EXPECT_EQ(SelectBank(last + 1), last + 1);
  EXPECT_EQ(BankPtr, TextBank2Address);
  EXPECT_EQ(Index().LineTable[last + 1], 0);
  EXPECT_EQ(Text(last + 1, true), "This line and the lines after it are read from the second text bank.");
  // If the banks shared an address, the two BankPtr checks above would prove nothing.
  EXPECT_NE(TextBank1Address, TextBank2Address);
}

struct PlacedCase {
  const char* what;
  std::string bytes;
  std::string text;
  bool raw;
};

TEST_F(FixtureLines, PlacedLinesAreCutAt255Characters) {
  // Expansion decides the length, not the stored bytes: 40 tabs make 40 * 8 = 320 blanks and 60
  // codes of five characters make 300, both cut to 255. In the raw lines the leading 01h is
  // dropped and the codes behind it stay unexpanded.
  const PlacedCase cases[] = {
      {"40 tabs", std::string(40, '\t'), std::string(255, ' '), false},
      {"60 codes of \" the \"", std::string(60, '\x7F'), [] {
         // 51 rounds of five characters reach exactly 255, so the cut falls between two words.
         std::string s;
         while (s.size() < 255) s += " the ";
         return s.substr(0, 255);
       }(), false},
      {"a raw line of 300 glyphs", "\x01" + std::string(300, '\xC4'), std::string(255, '\xC4'), true},
      {"a raw line that is also screen-only", "\x01-C-\x7F\xFE\xFF", "-C-\x7F\xFE\xFF", true},
      {"FFh is no text code", "a\xFF" "b", "a\xFF" "b", false},
  };
  for (const PlacedCase& c : cases) {
    // Each case overwrites the one before. What a longer case leaves behind lies past the new
    // carriage return and is not read.
    PlaceLastLine(c.bytes);
    EXPECT_EQ(Text(TotalLines, true), c.text) << c.what;
    EXPECT_EQ(CurrentLineRaw, c.raw) << c.what;
  }
}

TEST_F(FixtureLines, WithoutTextCodesTheRawMarkStaysAndNothingExpands) {
  // Copied from memory as stored, to serve as the expected text once expansion is off.
  std::string packed = StoredBytes(4);
  // Without a text code in the line, an expansion that still took place would go unnoticed below.
  ASSERT_TRUE(std::any_of(packed.begin(), packed.end(), [](char c) { return InTextCodeSet(Byte(c)); }))
      << "line 4 should be stored with text codes";
  // Changes the placed index itself; SetUp places the module again before another test runs.
  Index().TextCodesFlag = 0;

  EXPECT_EQ(Text(3, true), "\x01" "Getting started with the command line");
  // The leading 01h now counts as ordinary text, so the line is no longer reported as raw.
  EXPECT_EQ(CurrentLineRaw, 0);
  EXPECT_EQ(Text(4, true), packed);
  // Highlight codes are still removed on request with text codes off; only the expansion stops.
  std::erase_if(packed, [](char c) { return InHighlightCodes(Byte(c)); });
  EXPECT_EQ(Text(4, false), packed);
}

}  // namespace
