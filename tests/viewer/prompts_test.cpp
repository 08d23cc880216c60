// The bottom-row prompts, called directly on a started viewer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_modules.h"
#include "platform/runtime/runtime.h"
#include "prompts_in_process.h"
#include "viewer/colour_schemes.h"
#include "viewer/output_scope.h"
#include "viewer/prompts.h"
#include "viewer/search.h"
#include "viewer/start_up.h"

namespace {

// 94 lines: sections start at 3, 34 and 65.
const EmbeddedContent& ThreeSections() {
  static const EmbeddedContent& module = BuildModule(SectionModule(3, 10, 30));
  return module;
}

void SetTopLine(LineNumber line) {
  TopLine = line;
  TopOffset = Word(line - 1);
}

// What a prompt must put back on return, whichever key ended it: the status row, known by its
// first four characters, and the hidden cursor.
void ExpectStatusRowBack(const ScreenSnapshot& s) {
  EXPECT_EQ(s.Text(25, 1, 4), " L: ");
  EXPECT_TRUE(s.video.cursorHidden);
}

std::vector<Word> Typed(const std::string& text) {
  std::vector<Word> keys;
  for (char c : text) keys.push_back(Key::Char(c));
  return keys;
}

// --- AskOutputScope ---------------------------------------------------------

TEST(AskOutputScope, AsksOnAClearedRowWithTheCursorOnTheDefault) {
  // The one Esc answers the menu at the start. The script is then empty, as WhileWaiting needs,
  // and the prompt stops at its first key.
  StartViewerHere(ThreeSections(), {Key::Esc});
  const ScreenSnapshot s = WhileWaiting(AskOutputScope);
  EXPECT_EQ(s.Text(25), " <W>hole manuscript, <S>ection only, or s<C>reen only ? (or Esc) S " +
                            std::string(13, ' '));
  for (int col = 1; col <= 80; ++col) EXPECT_EQ(s.Attr(col, 25), PromptAttr) << col;
  // The snapshot counts cursor positions from 0. The prompt takes 67 columns, with the default S
  // in column 66 and a blank after it.
  EXPECT_EQ(s.video.cursorColumn + 1, 66);
  EXPECT_EQ(s.video.cursorRow + 1, 25);
  EXPECT_FALSE(s.video.cursorHidden);
}

// One answer to the scope prompt: topLine decides which section or screen the answer means, and
// first and last are the range expected afterwards. lastPromptKey is 27 after Esc and 0 after the
// other answers.
struct ScopeCase {
  const char* name;
  std::vector<Word> keys;
  LineNumber topLine;
  Byte lastPromptKey;
  LineNumber first, last;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the bytes
// of the struct.
void PrintTo(const ScopeCase& c, std::ostream* os) { *os << c.name; }

class AskOutputScopeAnswer : public testing::TestWithParam<ScopeCase> {};

TEST_P(AskOutputScopeAnswer, SetsTheRange) {
  const ScopeCase& c = GetParam();
  std::vector<Word> keys = {Key::Esc};
  keys.insert(keys.end(), c.keys.begin(), c.keys.end());
  StartViewerHere(ThreeSections(), keys);
  SetTopLine(c.topLine);
  // No answer in the table gives 7 to 9, so a range kept after Esc can be told from one that was
  // set anew.
  RangeFirstLine = 7;
  RangeLastLine = 9;
  AskOutputScope();
  EXPECT_EQ(LastPromptKey, c.lastPromptKey);
  EXPECT_EQ(RangeFirstLine, c.first);
  EXPECT_EQ(RangeLastLine, c.last);
  ExpectStatusRowBack(TakeScreenSnapshot());
}

// Del (53h), F9 (43h) and F11 (57h) carry the codes of S, C and W but are
// extended keys, so they are ignored like Key::F1 and x.
INSTANTIATE_TEST_SUITE_P(
    Answers, AskOutputScopeAnswer,
    testing::Values(
        ScopeCase{"EnterIsSection", {Key::Enter}, 40, 0, 34, 64},
        ScopeCase{"LowerS", {Key::Char('s')}, 40, 0, 34, 64},
        ScopeCase{"SectionBeforeTheFirstStart", {Key::Char('S')}, 1, 0, 3, 33},
        ScopeCase{"LastSectionEndsAtTheLastLine", {Key::Char('S')}, 70, 0, 65, 94},
        ScopeCase{"Whole", {Key::Char('w')}, 40, 0, 1, 94},
        ScopeCase{"Screen", {Key::Char('c')}, 40, 0, 40, 62},
        ScopeCase{"ScreenAtTheEndStopsAtTheLastLine", {Key::Char('C')}, 80, 0, 80, 94},
        ScopeCase{"EscKeepsTheRange", {Key::Esc}, 40, 27, 7, 9},
        ScopeCase{"OtherKeysIgnored",
                  {Key::F1, Key::Up, Key::Del, Key::Extended(0x43), Key::Extended(0x57), Key::Char('x'),
                   Key::Char('w')},
                  40, 0, 1, 94}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AskOutputScope, WithoutSectionStartsTheSectionIsTheWholeManuscript) {
  for (Word key : {Key::Enter, Key::Char('s')}) {
    StartViewerHere(BuildModule(KeyModule(50)), {key});
    SetTopLine(20);
    AskOutputScope();
    EXPECT_EQ(RangeFirstLine, 1);
    EXPECT_EQ(RangeLastLine, 50);
  }
}

// --- InputLine --------------------------------------------------------------

TEST(InputLine, ShowsThePromptAndTheDefaultInTheField) {
  StartViewerHere(ThreeSections(), {Key::Esc});
  const ScreenSnapshot before = TakeScreenSnapshot();
  const ScreenSnapshot s = WhileWaiting([] { InputLine("Text to find: ", "old"); });
  EXPECT_EQ(s.Text(25, 1, 15), " Text to find: ");
  // The prompt with its leading blank fills columns 1 to 15 and the field the 37 columns 16 to 52.
  // The cursor waits behind the default, at 16 + 3 = 19, and the status row stays visible from
  // column 53.
  EXPECT_EQ(s.Text(25, 16, 52), "old" + std::string(34, ' '));
  EXPECT_EQ(s.Attr(1, 25), PromptAttr);
  EXPECT_EQ(s.Attr(16, 25), 0x1F);  // the field
  EXPECT_EQ(s.Attr(52, 25), 0x1F);
  EXPECT_EQ(s.Text(25, 53, 80), before.Text(25, 53, 80));
  EXPECT_EQ(s.video.cursorColumn + 1, 19);
  EXPECT_FALSE(s.video.cursorHidden);
}

// lastPromptKey is the character code for Enter and Esc, 13 and 27, but the scan code for an
// extended key, such as 48h for Up.
struct InputCase {
  const char* name;
  std::vector<Word> keys;
  std::string result;
  Byte lastPromptKey;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class InputLineAnswer : public testing::TestWithParam<InputCase> {};

TEST_P(InputLineAnswer, GivesTheTextAndTheEndingKey) {
  const InputCase& c = GetParam();
  std::vector<Word> keys = {Key::Esc};
  keys.insert(keys.end(), c.keys.begin(), c.keys.end());
  StartViewerHere(ThreeSections(), keys);
  String answer = InputLine("Text to find: ", "old");
  EXPECT_EQ(answer.Str(), c.result);
  EXPECT_EQ(LastPromptKey, c.lastPromptKey);
  ExpectStatusRowBack(TakeScreenSnapshot());
}

// The first character typed clears the default, so the result is abc and not oldabc, while Esc
// drops what was typed. Of 40 characters the field keeps 37, its width.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputLineAnswer,
    testing::Values(InputCase{"EnterTakesTheDefault", {Key::Enter}, "old", 13},
                    InputCase{"TypedReplacesTheDefault", Keys({Typed("abc"), {Key::Enter}}), "abc", 13},
                    InputCase{"EscGivesTheDefaultBack", Keys({Typed("ab"), {Key::Esc}}), "old", 27},
                    InputCase{"UpEndsLikeEnter", Keys({Typed("a"), {Key::Up}}), "a", 0x48},
                    InputCase{"DownEndsLikeEnter", Keys({Typed("a"), {Key::Down}}), "a", 0x50},
                    InputCase{"AtMost37Characters", Keys({Times(40, Key::Char('z')), {Key::Enter}}),
                              std::string(37, 'z'), 13}),
    [](const auto& param) { return std::string(param.param.name); });

// --- AskYesNo ---------------------------------------------------------------

TEST(AskYesNo, WritesOverTheStatusRowWithTheCursorOnTheAnswer) {
  StartViewerHere(ThreeSections(), {Key::Esc});
  const ScreenSnapshot before = TakeScreenSnapshot();
  bool answer = false;
  const ScreenSnapshot s = WhileWaiting([&] { AskYesNo("Pause after each page", answer); });
  EXPECT_EQ(s.Text(25, 1, 33), " Pause after each page ? (Y/N) N ");
  EXPECT_EQ(s.Attr(33, 25), PromptAttr);
  // Unlike the output scope prompt, this one does not clear the row: it covers 33 columns here,
  // and the status text after them must be untouched.
  EXPECT_EQ(s.Text(25, 34, 80), before.Text(25, 34, 80));
  EXPECT_EQ(s.Attr(34, 25), before.Attr(34, 25));
  EXPECT_EQ(s.video.cursorColumn + 1, 32);
  EXPECT_FALSE(s.video.cursorHidden);
}

struct YesNoCase {
  const char* name;
  bool initial;
  std::vector<Word> keys;
  bool result;
};

void PrintTo(const YesNoCase& c, std::ostream* os) { *os << c.name; }

class AskYesNoAnswer : public testing::TestWithParam<YesNoCase> {};

TEST_P(AskYesNoAnswer, SetsTheAnswer) {
  const YesNoCase& c = GetParam();
  std::vector<Word> keys = {Key::Esc};
  keys.insert(keys.end(), c.keys.begin(), c.keys.end());
  StartViewerHere(ThreeSections(), keys);
  // The variable is both input and output: its value on entry is the default that Enter keeps.
  bool answer = c.initial;
  AskYesNo("Use alternative line drawing characters", answer);
  EXPECT_EQ(answer, c.result);
  ExpectStatusRowBack(TakeScreenSnapshot());
}

// Esc is no way out of this prompt. In the last case it is skipped like the others, among them
// extended 59h, which carries the code of Y, until the real Y turns false into true.
INSTANTIATE_TEST_SUITE_P(
    Keys, AskYesNoAnswer,
    testing::Values(YesNoCase{"EnterKeepsFalse", false, {Key::Enter}, false},
                    YesNoCase{"EnterKeepsTrue", true, {Key::Enter}, true},
                    YesNoCase{"LowerY", false, {Key::Char('y')}, true},
                    YesNoCase{"LowerN", true, {Key::Char('n')}, false},
                    YesNoCase{"OtherKeysIgnored",
                              false,
                              {Key::Esc, Key::F1, Key::Extended(0x59), Key::Char('x'), Key::Char('Y')},
                              true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AskYesNo, ShowsYForTrue) {
  StartViewerHere(ThreeSections(), {Key::Esc});
  bool answer = true;
  const ScreenSnapshot s = WhileWaiting([&] { AskYesNo("Continue with next page", answer); });
  EXPECT_EQ(s.Text(25, 1, 35), " Continue with next page ? (Y/N) Y ");
  EXPECT_EQ(s.video.cursorColumn + 1, 34);
}

// --- The find command's scope question -------------------------------------

// The viewer started with the menu answered, a new search set up with the scope
// given, and the text "zzz" (found nowhere) typed: then comes the scope question.
void StartSearchWithScope(Byte global, const std::vector<Word>& answer) {
  // The keys follow the order of the questions: Esc for the menu, zzz and Enter for the text, then
  // the answer. An empty answer leaves the viewer waiting at the scope question.
  std::vector<Word> keys = Keys({{Key::Esc}, Typed("zzz"), {Key::Enter}, answer});
  StartViewerHere(ThreeSections(), keys);
  SetTopLine(40);
  GlobalSearch = global;
  RepeatSearchMode = 0;
  // Cleared here so that the 1 expected after the search must come from the find command itself.
  EnterRepeatsSearch = 0;
}

TEST(SearchScope, AsksOverTheStatusRowWithTheCursorOnTheScope) {
  for (Byte global : {Byte(1), Byte(0)}) {
    SCOPED_TRACE(int(global));
    StartSearchWithScope(global, {});
    const ScreenSnapshot before = TakeScreenSnapshot();
    const ScreenSnapshot s = WhileWaiting(FindInManuscript);
    EXPECT_EQ(s.Text(25, 1, 31), std::string(" <G>lobal or <L>ocal search? ") + (global ? "G " : "L "));
    EXPECT_EQ(s.Attr(1, 25), PromptAttr);
    EXPECT_EQ(s.Attr(31, 25), PromptAttr);
    // The earlier snapshot was taken ahead of the text input, so this also checks that the input
    // left the rest of the status row as it was.
    EXPECT_EQ(s.Text(25, 32, 80), before.Text(25, 32, 80));
    EXPECT_EQ(s.Attr(32, 25), before.Attr(32, 25));
    EXPECT_EQ(s.video.cursorColumn + 1, 30);
    EXPECT_EQ(s.video.cursorRow + 1, 25);
    EXPECT_FALSE(s.video.cursorHidden);
  }
}

// global is the scope offered as the default, 1 for the whole manuscript and 0 for the section at
// the top line; globalAfter is the scope that must stand afterwards.
struct SearchScopeCase {
  const char* name;
  Byte global;
  std::vector<Word> keys;
  Byte globalAfter;
  Byte lastPromptKey;  // 13: the Enter that ended the text input
  LineNumber first, last;
};

void PrintTo(const SearchScopeCase& c, std::ostream* os) { *os << c.name; }

class SearchScopeAnswer : public testing::TestWithParam<SearchScopeCase> {};

// The range follows the scope even after Esc, and a confirmed text lets Enter
// repeat the search whatever the answer.
TEST_P(SearchScopeAnswer, SetsTheScopeAndTheRange) {
  const SearchScopeCase& c = GetParam();
  StartSearchWithScope(c.global, c.keys);
  FindInManuscript();
  EXPECT_EQ(GlobalSearch, c.globalAfter);
  // The letters G and L leave the 13 of the text input in place, whereas Esc at the scope question
  // gives 27.
  EXPECT_EQ(LastPromptKey, c.lastPromptKey);
  EXPECT_EQ(RangeFirstLine, c.first);
  EXPECT_EQ(RangeLastLine, c.last);
  EXPECT_EQ(EnterRepeatsSearch, 1);
  EXPECT_EQ(SearchText.Str(), "zzz");
  ExpectStatusRowBack(TakeScreenSnapshot());
}

// Home (47h) and Ctrl-F10 (67h, upper-cased to 47h) carry the code of G but are
// extended keys; so is keypad 5 (4Ch) with the code of L.
INSTANTIATE_TEST_SUITE_P(
    Answers, SearchScopeAnswer,
    testing::Values(
        SearchScopeCase{"EnterKeepsGlobal", 1, {Key::Enter}, 1, 13, 1, 94},
        SearchScopeCase{"EnterKeepsLocal", 0, {Key::Enter}, 0, 13, 34, 64},
        SearchScopeCase{"LowerG", 0, {Key::Char('g')}, 1, 13, 1, 94},
        SearchScopeCase{"L", 1, {Key::Char('L')}, 0, 13, 34, 64},
        SearchScopeCase{"EscKeepsTheScope", 0, {Key::Esc}, 0, 27, 34, 64},
        SearchScopeCase{"KeysWithoutACharacterIgnored", 0,
                        {Key::Home, Key::CtrlF10, Key::Extended(0x4C), Key::F1, Key::Char('x'), Key::Enter},
                        0, 13, 34, 64}),
    [](const auto& param) { return std::string(param.param.name); });

// --- ShowMessageWaitEsc ------------------------------------------------------

TEST(ShowMessageWaitEsc, ShowsTheMessageUntilEsc) {
  // The first Esc goes to the menu; Enter, F1 and x reach the message and must not end it, so the
  // call still waits when the script runs out.
  StartViewerHere(ThreeSections(), {Key::Esc, Key::Enter, Key::F1, Key::Char('x')});
  const ScreenSnapshot before = TakeScreenSnapshot();
  const ScreenSnapshot s = WhileWaiting([] { ShowMessageWaitEsc("File write error"); });
  EXPECT_EQ(s.Text(25, 1, 33), "  File write error.  Press Esc.  ");
  EXPECT_EQ(s.Attr(1, 25), PromptAttr);
  EXPECT_EQ(s.Attr(33, 25), PromptAttr);
  EXPECT_EQ(s.Text(25, 34, 80), before.Text(25, 34, 80));
  EXPECT_EQ(s.Attr(34, 25), before.Attr(34, 25));
  EXPECT_EQ(s.video.cursorColumn, before.video.cursorColumn);
  EXPECT_EQ(s.video.cursorRow, before.video.cursorRow);

  // The script is used up by now, so a key must be added before the call that is meant to return.
  AddScriptedKeys({Key::Esc});
  ShowMessageWaitEsc("File write error");
  EXPECT_EQ(TakeScreenSnapshot().Text(25), before.Text(25));
}

// --- CheckIoError -----------------------------------------------------------

TEST(CheckIoError, RecordsAFailureOnceAndResetsTheStatus) {
  StartViewerHere(ThreeSections(), {Key::Esc});
  CheckIoError();
  EXPECT_EQ(LastIoFailed, 0);
  TextFile never;
  Close(never);  // not open: the run time reports a failure
  // The check takes the pending failure and clears it: this call sets LastIoFailed to 1, and the
  // next finds nothing and sets it back to 0. The flag tells of the latest check, so it has to be
  // read before another one.
  CheckIoError();
  EXPECT_EQ(LastIoFailed, 1);
  CheckIoError();
  EXPECT_EQ(LastIoFailed, 0);
}

}  // namespace
