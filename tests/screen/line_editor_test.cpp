// The line editor and the prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/headless.h"
#include "platform/console/console.h"
#include "platform/machine/machine.h"
#include "screen/input.h"
#include "tests/support/screen_machine.h"
#include "tests/support/keystrokes.h"

namespace {

using namespace Key;

// The scan code byte is a fixed 10h, which is enough because the low byte is not zero. The cast to
// Byte matters for characters from 80h up: where char is signed, E1h would otherwise spread ones
// through the high byte and give FFE1h instead of 10E1h.
constexpr Word Typed(char c) { return Word(0x1000 | Byte(c)); }

// One scripted edit: the starting state, the keys, and what must be left in the result, the exit
// key, the screen and the cursor.
struct EditCase {
  const char* name;
  std::string defaultText;
  Integer maxLen;
  Byte insertMode;
  std::vector<Word> keys;
  std::string result;
  Byte exitKey;
  Byte exitExtended;
  std::string shown;  // the row from the field's first column on
  Byte cursorColumn;  // the field starts at column 10
};
// Lets the test library print a case by its name instead of as raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditLineTest : public testing::TestWithParam<EditCase> {};

TEST_P(EditLineTest, EditsAndEnds) {
  const EditCase& c = GetParam();
  // The whole script is queued in advance, so it must contain a key that ends the edit; otherwise
  // EditLine runs out of keys.
  StartScreenMachine(AdapterProfile::Vga, 25, c.keys);
  // InsertMode is a global that Ins changes, so it is set anew for each case.
  InsertMode = c.insertMode;
  Byte exitKey = 0;
  String result = EditLine(10, 5, c.maxLen, String(c.defaultText), exitKey);
  EXPECT_EQ(result.Str(), c.result);
  EXPECT_EQ(exitKey, c.exitKey);
  EXPECT_EQ(ExtendedKey, c.exitExtended);
  // The length of the expected text decides how many columns are read, so trailing blanks in it
  // count: "x   " reads columns 10 to 13 and proves that the old "bc" was wiped.
  EXPECT_EQ(TakeScreenSnapshot().Text(5, 10, int(10 + c.shown.size() - 1)), c.shown);
  EXPECT_EQ(WhereX(), c.cursorColumn);
  EXPECT_EQ(WhereY(), 5);
}

// The cursor starts behind the default, for "abc" in column 10 + 3 = 13. LeftLeftDel goes to
// column 11 and removes the b there. A character typed as the first key replaces the default,
// while an editing key first keeps it, so Del and then d gives "abcd". Esc pads the default to the
// field's width and leaves the cursor behind it, at 10 + 6 = 16. A default longer than the field
// is wiped just over the field's width: with three columns, "abcdef" and an x show "x  def".
const EditCase EditCases[] = {
    {"TypedFirstKeyReplacesDefault", "abc", 10, 1, {Typed('x'), Enter}, "x", 0x0D, 0, "x   ", 11},
    {"TypedFirstKeyReplacesDefaultInOverwrite", "abc", 10, 0, {Typed('x'), Enter}, "x", 0x0D, 0, "x   ", 11},
    {"BackspaceFirstDeletesLastCharacter", "abc", 10, 1, {Backspace, Enter}, "ab", 0x0D, 0, "ab ", 12},
    {"EnterFirstKeepsDefault", "abc", 10, 1, {Enter}, "abc", 0x0D, 0, "abc", 13},
    {"HomeThenTypeInserts", "abc", 10, 1, {Home, Typed('x'), Enter}, "xabc", 0x0D, 0, "xabc", 11},
    {"HomeThenTypeOverwrites", "abc", 10, 0, {Home, Typed('x'), Enter}, "xbc", 0x0D, 0, "xbc", 11},
    {"LeftLeftDel", "abc", 10, 1, {Left, Left, Del, Enter}, "ac", 0x0D, 0, "ac ", 11},
    {"LeftBackspace", "abc", 10, 1, {Left, Backspace, Enter}, "ac", 0x0D, 0, "ac ", 11},
    {"BackspaceAtFirstPositionDoesNothing", "abc", 10, 1, {Home, Backspace, Enter}, "abc", 0x0D, 0, "abc", 10},
    {"LeftAtFirstPositionDoesNothing", "abc", 10, 1, {Home, Left, Typed('z'), Enter}, "zabc", 0x0D, 0, "zabc", 11},
    {"RightStopsBehindTheText", "abc", 10, 1, {Home, Right, Right, Right, Right, Right, Typed('d'), Enter},
     "abcd", 0x0D, 0, "abcd", 14},
    {"RightStopsOnTheFieldsLastColumn", "abc", 3, 1, {Home, Right, Right, Right, Enter}, "abc", 0x0D, 0, "abc", 12},
    {"EndFirstKeepsDefault", "abc", 10, 1, {Home, End, Typed('d'), Enter}, "abcd", 0x0D, 0, "abcd", 14},
    {"DelFirstAtEndKeepsDefault", "abc", 10, 1, {Del, Typed('d'), Enter}, "abcd", 0x0D, 0, "abcd", 14},
    {"InsFirstSwitchesToOverwrite", "abc", 10, 1, {Ins, Home, Typed('X'), Typed('Y'), Enter}, "XYc", 0x0D, 0,
     "XYc", 12},
    {"EscPutsDefaultBackWithBlanks", "abc", 6, 1, {Backspace, Backspace, Esc}, "abc", 0x1B, 0, "abc   ", 16},
    {"EscAfterTypingClearsTheRest", "abc", 6, 1, {Typed('w'), Typed('x'), Typed('y'), Typed('z'), Esc}, "abc",
     0x1B, 0, "abc   ", 16},
    {"UpEnds", "abc", 10, 1, {Backspace, Up}, "ab", 0x48, 1, "ab ", 12},
    {"DownEnds", "abc", 10, 1, {Down}, "abc", 0x50, 1, "abc", 13},
    {"LettersHAndPAreText", "abc", 10, 1, {Typed('H'), Typed('P'), Enter}, "HP", 0x0D, 0, "HP ", 12},
    {"IgnoredKeysLeaveTheDefault", "abc", 10, 1,
     {Typed('~'), Typed('\x7F'), Typed('\xE1'), Typed('\x01'), Typed('\x09'), F1, Enter}, "abc", 0x0D, 0, "abc",
     13},
    {"InsertIntoFullFieldIsDropped", "abc", 3, 1, {End, Typed('x'), Home, Typed('y'), Enter}, "abc", 0x0D, 0,
     "abc", 10},
    {"EndOnFullFieldGoesOntoLastCharacter", "abc", 3, 1, {Home, End, Enter}, "abc", 0x0D, 0, "abc", 12},
    {"OverwriteOnLastColumnStays", "abc", 3, 0, {End, Typed('x'), Typed('y'), Enter}, "aby", 0x0D, 0, "aby", 12},
    {"InsertAtLastColumnKeepsCursor", "abcd", 5, 1, {Right, Typed('e'), Enter}, "abcde", 0x0D, 0, "abcde", 14},
    {"TypingPastTheFieldIsDropped", "", 3, 1, {Typed('a'), Typed('b'), Typed('c'), Typed('d'), Enter}, "abc",
     0x0D, 0, "abc", 12},
    {"LongDefaultKeepsItsTailOnScreen", "abcdef", 3, 1, {Typed('x'), Enter}, "x", 0x0D, 0, "x  def", 11},
    {"LongDefaultAcceptsNothingUntilCleared", "abcdef", 3, 0, {End, Typed('x'), Enter}, "abcdef", 0x0D, 0,
     "abcdef", 15},
};

INSTANTIATE_TEST_SUITE_P(Keys, EditLineTest, testing::ValuesIn(EditCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Both calls read from one queue: the first takes Ins and Enter, the second the rest. Since Ins
// turned insert mode off, the x written at Home replaces the a and gives "xbc"; in insert mode it
// would be "xabc".
TEST(EditLine, InsertModeLivesAcrossPrompts) {
  StartScreenMachine(AdapterProfile::Vga, 25, {Ins, Enter, Home, Typed('x'), Enter});
  InsertMode = 1;
  Byte exitKey = 0;
  EditLine(10, 5, 10, String("abc"), exitKey);
  EXPECT_EQ(InsertMode, 0);
  EXPECT_EQ(EditLine(10, 6, 10, String("abc"), exitKey).Str(), "xbc");
  // Put back because the global outlives this test.
  InsertMode = 1;
}

// Del behind a full field that ends in column 79 deletes nothing and writes
// nothing: no blank in column 80, which would move the cursor to the next row
// (and scroll the screen on the bottom row).
TEST(EditLine, DelBehindAFullFieldAtTheRightLeavesTheScreen) {
  for (Byte row : {5, 25}) {
    SCOPED_TRACE(row);
    // The nine characters fill columns 71 to 79, so editing starts in column 80. Left then steps
    // onto column 79, which also shows that neither Del moved the cursor.
    StartScreenMachine(AdapterProfile::Vga, 25, {Del, Del, Left, Enter});
    FillScreenWithPattern(25);
    std::vector<Byte> before = ScreenCells(25);
    InsertMode = 1;
    Byte exitKey = 0;
    EXPECT_EQ(EditLine(71, row, 9, String("abcdefghi"), exitKey).Str(), "abcdefghi");
    EXPECT_EQ(WhereX(), 79);
    EXPECT_EQ(WhereY(), row);
    std::vector<Byte> after = ScreenCells(25);
    // A cell is two bytes, so the step of 2 compares characters and passes over attributes. Offset
    // 798, for example, is cell 399: column 399 % 80 + 1 = 80, row 798 / 160 + 1 = 5.
    for (std::size_t cell = 0; cell < before.size(); cell += 2) {
      int column = int(cell / 2 % 80) + 1;
      // The field itself was drawn over the pattern. Column 80 is not skipped, as that is where a
      // stray blank would land.
      if (int(cell / 160) + 1 == row && column >= 71 && column <= 79) continue;
      EXPECT_EQ(after[cell], before[cell]) << "column " << column << ", row " << cell / 160 + 1;
    }
  }
}

struct PromptCase { AdapterProfile adapter; Byte fieldAttr; Byte cursorTop; };
void PrintTo(const PromptCase& c, std::ostream* os) { *os << AdapterName(c.adapter); }

class PromptLineTest : public testing::TestWithParam<PromptCase> {};

TEST_P(PromptLineTest, ShowsTheFieldInItsColourWhileEditing) {
  // No key ends this edit. PromptLine runs out of keys and throws, which leaves the field on
  // screen as it looks in the middle of editing.
  StartScreenMachine(GetParam().adapter, 25, {Typed('h'), Typed('i')});
  InputInit();
  // Has the blink bit and a dim foreground. B4h and 70h leaves 30h, and 0Fh on top gives 3Fh: same
  // background, bright white text, no blinking.
  TextAttr = 0xB4;
  String answer("old");
  Byte exitKey = 0;
  EXPECT_THROW(PromptLine(1, 25, 37, String("Find: "), answer, exitKey), KeysExhausted);
  ScreenSnapshot s = TakeScreenSnapshot();
  // The h replaced "old", so the blank behind "hi" is where its d stood.
  EXPECT_EQ(s.Text(25, 1, 9), "Find: hi ");
  for (int x = 1; x <= 6; ++x) EXPECT_EQ(s.Attr(x, 25), 0x3F);  // (B4h and 70h) or 0Fh
  // "Find: " takes six columns, so the field of 37 runs from column 7 to 43.
  for (int x = 7; x <= 43; ++x) EXPECT_EQ(s.Attr(x, 25), GetParam().fieldAttr);
  EXPECT_EQ(s.video.cursorTop, GetParam().cursorTop);
}

INSTANTIATE_TEST_SUITE_P(Screens, PromptLineTest,
                         testing::Values(PromptCase{AdapterProfile::Mda, 0x70, 12},
                                         PromptCase{AdapterProfile::Vga, 0x1F, 6}),
                         [](const auto& p) { return std::string(AdapterName(p.param.adapter)); });

TEST(PromptLine, LeavesPromptAndAnswerInTheCallersAttribute) {
  struct Case { std::vector<Word> keys; std::string answer; Byte exitKey; };
  const Case cases[] = {
      {{Enter}, "", 0x0D},
      {{Typed('a'), Typed('b'), Enter}, "ab", 0x0D},
      {{Typed('a'), Esc}, "", 0x1B},
      {{Typed('q'), Down}, "q", 0x50},
  };
  for (const Case& c : cases) {
    StartScreenMachine(AdapterProfile::Vga, 25, c.keys);
    InputInit();
    TextAttr = 0x30;
    // An empty answer is also the default, which is why Esc after an a gives back an empty string.
    String answer;
    Byte exitKey = 0;
    PromptLine(1, 25, 37, String("Find: "), answer, exitKey);
    EXPECT_EQ(answer.Str(), c.answer);
    EXPECT_EQ(exitKey, c.exitKey);
    ScreenSnapshot s = TakeScreenSnapshot();
    // The field is blank up to its full width after the answer: 6 + 37 = 43 columns.
    EXPECT_EQ(s.Text(25, 1, 43), "Find: " + c.answer + std::string(37 - c.answer.size(), ' '));
    for (int x = 1; x <= 43; ++x) ASSERT_EQ(s.Attr(x, 25), 0x30) << x;
    EXPECT_EQ(TextAttr, 0x30);
    // The cursor ends behind the field, not behind the answer, whatever key ended the edit.
    EXPECT_EQ(WhereX(), 44);
  }
}

}  // namespace
