// The plain keys that are no movement, the quit prompt and the end of the loop.
#include <gtest/gtest.h>

#include "core_harness.h"

namespace {

using namespace Key;

// One section makes Esc ask the quit question instead of opening the menu. The default permission
// 3 allows both output commands; 1 allows P alone, 2 T alone, and 0 neither.
const EmbeddedContent& OneSectionModule(Byte outputPermission = 3) {
  ModulePlan plan = KeyModule(40);
  plan.sections = {{1, "Only section"}};
  plan.outputPermission = outputPermission;
  return BuildModule(plan);
}

// With two sections the viewer starts in the menu, so a test that wants the page must press Esc
// first.
const EmbeddedContent& TwoSectionModule() {
  ModulePlan plan = KeyModule(40);
  plan.sections = {{2, "First"}, {20, "Second"}};
  return BuildModule(plan);
}

// The ASSERT leaves this helper but not the test that called it. A caller that loops over keys
// therefore goes on with the next one.
void ExpectScreenGivenBack(const HeadlessResult& result) {
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, 0);
  const VideoState& video = result.screen.video;
  EXPECT_TRUE(video.blinking);
  EXPECT_FALSE(video.cursorHidden);
  EXPECT_EQ(video.cursorTop, 6);
  EXPECT_EQ(video.cursorBottom, 7);
  // The cursor counts from 0 while Text and RowAttrs count rows from 1, so 0, 0 is the top left
  // cell.
  EXPECT_EQ(video.cursorColumn, 0);
  EXPECT_EQ(video.cursorRow, 0);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(result.screen.Text(row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(RowAttrs(result.screen, row), std::vector<Byte>(80, 0x07)) << "row " << row;
  }
}

TEST(QuitKeys, QEndsTheLoopAndGivesTheScreenBack) {
  for (Word q : {Char('Q'), Char('q')}) {
    ExpectScreenGivenBack(RunOn(OneSectionModule(), {Down, q}));
  }
}

// An extended key carries its code apart from the character codes, and the one equal to the letter
// Q is PgDn. The page step of 22 takes the top line from 1 to 23.
TEST(QuitKeys, ExtendedQIsPgDnNotQuit) {
  HeadlessResult result = RunOn(OneSectionModule(), {Extended('Q')});
  EXPECT_FALSE(result.exited);
  EXPECT_EQ(TopLineShown(result.screen), 23);
}

// The prompt is 17 characters long and covers just those columns; the rest of the row must match
// the screen before Esc. Its default Y is the 15th character, hence cursor column 14 counted from
// 0, and row 24 is the bottom row.
TEST(QuitPrompt, IsWrittenOverTheBottomRowWithTheCursorOnTheDefault) {
  HeadlessResult before = RunOn(OneSectionModule(), {});
  HeadlessResult result = RunOn(OneSectionModule(), {Esc});
  ASSERT_FALSE(result.exited);
  const ScreenSnapshot& s = result.screen;
  EXPECT_EQ(s.Text(25, 1, 17), "  Quit? (Y/N) Y  ");
  for (int c = 1; c <= 17; ++c) EXPECT_EQ(s.Attr(c, 25), 0x07) << c;
  EXPECT_EQ(s.Text(25, 18, 80), before.screen.Text(25, 18, 80));
  for (int c = 18; c <= 80; ++c) EXPECT_EQ(s.Attr(c, 25), before.screen.Attr(c, 25)) << c;
  EXPECT_EQ(s.video.cursorColumn, 14);
  EXPECT_EQ(s.video.cursorRow, 24);
  EXPECT_FALSE(s.video.cursorHidden);
  EXPECT_EQ(s.video.cursorTop, 6);
}

// Enter takes the Y on which the cursor stands.
TEST(QuitPrompt, YesAndEnterEndTheProgram) {
  for (Word answer : {Char('Y'), Char('y'), Enter}) {
    ExpectScreenGivenBack(RunOn(OneSectionModule(), {Esc, answer}));
  }
}

TEST(QuitPrompt, NoAndEscRedrawTheStatusRowsAndHideTheCursor) {
  HeadlessResult before = RunOn(OneSectionModule(), {});
  for (Word answer : {Char('N'), Char('n'), Esc}) {
    HeadlessResult result = RunOn(OneSectionModule(), {Esc, answer});
    ASSERT_FALSE(result.exited);
    EXPECT_EQ(result.screen.cells, before.screen.cells);
    // A cursor whose top scan line lies below its bottom one is not visible either, so both ways
    // of hiding it are accepted.
    EXPECT_TRUE(result.screen.video.cursorHidden || result.screen.video.cursorTop > result.screen.video.cursorBottom);
  }
}

TEST(QuitPrompt, IgnoresOtherKeys) {
  HeadlessResult prompt = RunOn(OneSectionModule(), {Esc});
  // Outside the prompt Q would quit, and Down, Alt-F10 and the blank would move the view. Here the
  // prompt has to stay unchanged through all of them.
  HeadlessResult result = RunOn(OneSectionModule(), {Esc, Down, AltF10, Extended(0x15), Char('Q'), Space});
  ASSERT_FALSE(result.exited);
  EXPECT_EQ(result.screen.cells, prompt.screen.cells);
  // Still the prompt: its answer is taken after the ignored keys.
  EXPECT_TRUE(RunOn(OneSectionModule(), {Esc, Down, Extended(0x15), Char('y')}).exited);
}

// Permission 0 and a single section switch off T, P and the menu keys together, and no search has
// been made yet. One untouched screen can therefore serve as the reference for each case.
TEST(PlainKeys, DoNothingWhereTheirConditionFails) {
  HeadlessResult before = RunOn(OneSectionModule(0), {});
  struct Case {
    const char* name;
    Word key;
  } cases[] = {
      {"M with one section", Char('M')},
      {"F10 with one section", F10},
      {"Ctrl-F7 with one section", CtrlF7},
      {"T without permission", Char('T')},
      {"P without permission", Char('P')},
      {"R before a search", Char('R')},
      {"Enter before a search", Enter},
      {"a key in neither table", Char('Z')},
      {"an extended key in neither table", F1},
  };
  for (const Case& c : cases) {
    HeadlessResult result = RunOn(OneSectionModule(0), {c.key});
    ASSERT_FALSE(result.exited) << c.name;
    EXPECT_EQ(result.screen.cells, before.screen.cells) << c.name;
  }
}

TEST(PlainKeys, EscAndF10OpenTheSectionMenuWithTwoSections) {
  // The first screen is the menu; Esc there shows line 1.
  HeadlessResult page = RunOn(TwoSectionModule(), {Esc});
  ASSERT_FALSE(page.exited);
  EXPECT_EQ(TopLineShown(page.screen), 1);
  // The opening menu is the reference. Equal cells mean that each key also brings the bar back in
  // the place it had at the start.
  HeadlessResult menu = RunOn(TwoSectionModule(), {});
  for (Word key : {Esc, F10, CtrlF7, Char('m')}) {
    HeadlessResult result = RunOn(TwoSectionModule(), {Esc, key});
    ASSERT_FALSE(result.exited);
    EXPECT_EQ(result.screen.cells, menu.screen.cells);
  }
}

// T and P start their command only where the module allows it, and otherwise
// leave the screen exactly as it was.
TEST(OutputKeys, StartTheirCommandOnlyWhereThePermissionAllowsIt) {
  const std::string scopeQuestion = " <W>hole manuscript, <S>ection only";
  const std::string notReady = "Printer not ready";  // the headless printer is not ready
  // The pointers refer to the two strings above, which must live as long as the table.
  struct Case {
    Byte permission;
    Word key;
    const std::string* shown;  // null: the key does nothing
  } cases[] = {
      {0, Char('t'), nullptr},        {0, Char('p'), nullptr},
      {1, Char('t'), nullptr},        {1, Char('p'), &notReady},
      {2, Char('t'), &scopeQuestion}, {2, Char('p'), nullptr},
      {3, Char('T'), &scopeQuestion}, {3, Char('P'), &notReady},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "permission " << int(c.permission) << ", key " << char(c.key));
    // The reference is taken with the same permission as the run under test, so a screen that
    // depends on the permission cannot blur the comparison.
    HeadlessResult before = RunOn(OneSectionModule(c.permission), {});
    HeadlessResult after = RunOn(OneSectionModule(c.permission), {c.key});
    ASSERT_FALSE(after.exited);
    if (c.shown == nullptr) {
      EXPECT_EQ(after.screen.cells, before.screen.cells);
    } else {
      EXPECT_NE(after.screen.Text(25).find(*c.shown), std::string::npos) << after.screen.Text(25);
      // The question or message goes to row 25; the page above it must still stand.
      EXPECT_EQ(after.screen.Text(2), before.screen.Text(2));
    }
  }
}

}  // namespace
