// The X command on the headless front end: the program lines on the screen,
// the selection bar, the run of a real child program with the viewer swapped
// out, the messages for failures, and the same page afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core_harness.h"

namespace {

using namespace Key;

// Text-mode attributes, background in the high digit and foreground in the low one: 0x30 is black
// on cyan, 0x4E yellow on red, 0x0E yellow on black.
constexpr Byte BarAttr = 0x30, PromptAttr = 0x4E, MessageAttr = 0x0E;
// Exactly 80 characters with the blanks at both ends, because it is compared with the whole of row
// 25.
const std::string SelectPrompt =
    " Select program to execute with arrow keys, Press Enter or X to execute, or Esc ";

// Lines 3, 7 and 15 are program lines on the first page (rows 4, 8, 16); the
// page after one PgDn (23 to 45) has only markers that do not open their line;
// the one after two (45 to 67) has the one program line 50; the last (58 to
// 80) the one line 75.
const EmbeddedContent& ProgramModule() {
  static const EmbeddedContent& module = [] () -> const EmbeddedContent& {
    ModulePlan plan;
    plan.sections = {{1, "Programs"}};
    for (int n = 1; n <= 80; ++n) plan.lines.push_back("Line " + std::to_string(n));
    plan.lines[2] = "[X: hello.com three  a b ]Line 3 runs hello";
    plan.lines[6] = "[X:HELLO.COM seven]Line 7 runs hello";
    plan.lines[14] = "[X:   nothere]Line 15 runs what is not there";
    plan.lines[29] = " [X:HELLO.COM]Line 30 has a blank first";
    plan.lines[39] = "\x03[X:HELLO.COM]\x04Line 40 has a highlight first";
    // The first argument becomes the child's exit code, so this line covers a program that ends
    // with a code other than zero.
    plan.lines[49] = "[X:hello.com 5 fifty]Line 50 runs hello";
    plan.lines[74] = "[X: SUBDIR]Line 75 names a directory";
    return BuildModule(plan);
  }();
  return module;
}

// Drive C: on a folder of its own, with HELLO.COM the test child and a folder SUBDIR.
struct ProgramMachine {
  std::filesystem::path folder;
  MachineConfig config;
  ProgramMachine() {
    // The process id keeps test processes that run side by side out of each other's folder; the
    // removal that follows clears what an earlier process with the same id may have left.
    folder = std::filesystem::temp_directory_path() / ("programs-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "SUBDIR");
    // A link gives the host program its DOS name without a copy, and removing the folder later
    // deletes the link, not the program.
    std::filesystem::create_symlink(PRINT_AND_EXIT_PROGRAM, folder / "HELLO.COM");
    DriveConfig c;
    c.letter = 'C';
    c.hostRoot = folder.string();
    config.drives = {c};
    config.environment = {"PATH=C:\\SUBDIR"};
  }
  ~ProgramMachine() { std::filesystem::remove_all(folder); }
  HeadlessResult Run(const std::vector<Word>& keys) const { return RunOn(ProgramModule(), keys, config); }
  // No swap file may stay behind after a run that came back.
  bool SwapFileLeft() const { return std::filesystem::exists(folder / "zqswap1.$$$"); }
};

void ExpectSameScreen(const ScreenSnapshot& actual, const ScreenSnapshot& expected) {
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(actual.Text(row), expected.Text(row)) << "row " << row;
    EXPECT_EQ(RowAttrs(actual, row), RowAttrs(expected, row)) << "row " << row;
  }
}

// The text stands centred between columns 1 and 80 in the message attribute.
void ExpectCentred(const ScreenSnapshot& s, int row, const std::string& text) {
  std::string shown = s.Text(row);
  std::size_t at = shown.find(text);
  // A failed ASSERT leaves this helper but not the calling test, and it keeps npos out of the
  // arithmetic below.
  ASSERT_NE(at, std::string::npos) << "row " << row << ": " << shown;
  EXPECT_EQ(shown.find_first_not_of(' '), at) << "row " << row;
  // at counts from 0 and so equals the left margin. The margins may differ by -1, 0 or 1, which
  // the added 1 turns into 0, 1 or 2; a smaller difference wraps to a huge unsigned number and
  // fails as well. A text of 39 characters at 20 leaves 21 on the right, which gives 2.
  std::size_t right = 80 - (at + text.size());
  EXPECT_LE(right - at + 1, 2u) << "row " << row;  // the margins differ by at most one
  EXPECT_EQ(s.Attr(int(at) + 1, row), MessageAttr) << "row " << row;
}

// Gives the row of the selection bar, or 0 without one. All 80 cells must have the bar attribute,
// so a highlight on part of a row does not count.
int BarRow(const ScreenSnapshot& s) {
  int found = 0;
  for (int row = 2; row <= 24; ++row) {
    if (RowAttrs(s, row) == std::vector<Byte>(80, BarAttr)) {
      EXPECT_EQ(found, 0) << "two bars";
      found = row;
    }
  }
  return found;
}

TEST(ProgramList, WithoutProgramLineOnTheScreenXOnlyRedraws) {
  ProgramMachine machine;
  HeadlessResult before = machine.Run({PgDn});
  HeadlessResult after = machine.Run({PgDn, Char('X')});
  ASSERT_FALSE(after.exited);
  ExpectSameScreen(after.screen, before.screen);
}

// Right moves the view sideways before the run, so the comparison at the end also shows that this
// shift survives the child.
TEST(ProgramList, OneProgramLineRunsAtOnceAndComesBackToTheSamePage) {
  ProgramMachine machine;
  HeadlessResult waiting = machine.Run({PgDn, PgDn, Right, Char('x')});
  ASSERT_FALSE(waiting.exited);
  const ScreenSnapshot& s = waiting.screen;
  EXPECT_EQ(s.Text(1).substr(0, 19), "Executing HELLO.COM");
  EXPECT_EQ(s.Text(2).substr(0, 14), "child: 5 fifty");  // its own exit code 5 still counts as ran
  ExpectCentred(s, 25, "Press any key to return to text viewer");
  EXPECT_EQ(BarRow(s), 0);

  HeadlessResult before = machine.Run({PgDn, PgDn, Right});
  HeadlessResult back = machine.Run({PgDn, PgDn, Right, Char('x'), Space});
  ASSERT_FALSE(back.exited);
  ExpectSameScreen(back.screen, before.screen);
  EXPECT_FALSE(machine.SwapFileLeft());
}

TEST(ProgramList, SeveralProgramLinesGetTheBarWhichWrapsAndIgnoresOtherKeys) {
  ProgramMachine machine;
  HeadlessResult plain = machine.Run({});
  struct Case {
    const char* what;
    std::vector<Word> keys;
    int barRow;
  };
  // The bar starts on row 4 of the rows 4, 8 and 16, so three times Down goes 8, 16, 4. Alt-F9 and
  // Alt-F1 have the scan codes 70h and 68h, which upper-casing turns into 50h and 48h, the codes
  // of Down and Up: the bar goes 8, 16, 8. Extended 78h would become the code of X in the same
  // way, yet must not run the line.
  const std::vector<Case> cases = {
      {"on the topmost", {}, 4},
      {"down", {Down}, 8},
      {"right acts as down", {Right}, 8},
      {"down wraps to the topmost", {Down, Down, Down}, 4},
      {"up wraps to the bottommost", {Up}, 16},
      {"left acts as up", {Left}, 16},
      {"Alt-F9 and Alt-F1 through the upper-casing", {AltF9, AltF9, AltF1}, 8},
      {"others ignored", {Char('a'), Char('Q'), F1, Home, PgDn, Space, Extended(0x78)}, 4},
  };
  for (const Case& c : cases) {
    std::vector<Word> keys = {Char('X')};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    HeadlessResult result = machine.Run(keys);
    ASSERT_FALSE(result.exited) << c.what;
    const ScreenSnapshot& s = result.screen;
    EXPECT_EQ(s.Text(25), SelectPrompt) << c.what;
    EXPECT_EQ(RowAttrs(s, 25), std::vector<Byte>(80, PromptAttr)) << c.what;
    EXPECT_EQ(BarRow(s), c.barRow) << c.what;
    for (int row = 2; row <= 24; ++row) {
      EXPECT_EQ(s.Text(row), plain.screen.Text(row)) << c.what << " row " << row;  // the bar keeps the characters
      if (row != c.barRow) {
        EXPECT_EQ(RowAttrs(s, row), RowAttrs(plain.screen, row)) << c.what << " row " << row;
      }
    }
  }
}

TEST(ProgramList, EscEndsTheSelectionWithoutRunning) {
  ProgramMachine machine;
  HeadlessResult plain = machine.Run({});
  HeadlessResult result = machine.Run({Char('X'), Down, Esc});
  ASSERT_FALSE(result.exited);
  ExpectSameScreen(result.screen, plain.screen);
}

TEST(ProgramList, EnterOrXRunsTheBarredLineWithItsArguments) {
  ProgramMachine machine;
  struct Case {
    std::vector<Word> keys;
    std::string output;
  };
  for (const Case& c : {Case{{Char('X'), Enter}, "child: three a b"}, Case{{Char('X'), Down, Char('x')}, "child: seven"},
                        Case{{Char('X'), Up, Up, Char('X')}, "child: seven"}}) {
    HeadlessResult result = machine.Run(c.keys);
    ASSERT_FALSE(result.exited);
    EXPECT_EQ(result.screen.Text(1).substr(0, 19), "Executing HELLO.COM");
    EXPECT_EQ(result.screen.Text(2).substr(0, c.output.size()), c.output);
    ExpectCentred(result.screen, 25, "Press any key to return to text viewer");
  }
}

TEST(ProgramList, FailuresAreShownOnACleanScreenAndTheSamePageFollows) {
  struct Case {
    const char* what;
    std::vector<Word> page, run;
    Word childParagraphs;
    std::vector<std::pair<int, std::string>> rows;
  };
  const std::vector<Case> cases = {
      {"not found", {}, {Char('X'), Up, Enter}, 0x1000, {{10, "NOTHERE not found.  Press any key."}}},
      {"a directory", {End},
       {Char('X')}, 0x1000, {{10, "Cannot execute SUBDIR   Press any key."}}},
      {"not enough memory", {Down}, {Char('X'), Enter}, 0xF000,
       {{10, "Not enough memory to run program."},
        {11, "Consider increasing the availability of"},
        {12, "either EMS memory or disk space on current drive."},
        {13, "Press any key."}}},
  };
  for (const Case& c : cases) {
    ProgramMachine failing;
    failing.config.childParagraphs = c.childParagraphs;
    std::vector<Word> keys = Keys({c.page, c.run});
    HeadlessResult result = failing.Run(keys);
    ASSERT_FALSE(result.exited) << c.what;
    const ScreenSnapshot& s = result.screen;
    for (int row = 1; row <= 25; ++row) {
      bool message = false;
      for (const auto& [r, text] : c.rows) {
        if (r == row) {
          ExpectCentred(s, row, text);
          message = true;
        }
      }
      // The other rows must be blank in light grey on black, so nothing of the page or the
      // selection prompt may be left.
      if (!message) {
        EXPECT_EQ(s.Text(row), std::string(80, ' ')) << c.what << " row " << row;
        EXPECT_EQ(RowAttrs(s, row), std::vector<Byte>(80, 0x07)) << c.what << " row " << row;
      }
    }
    HeadlessResult before = failing.Run(c.page);
    HeadlessResult back = failing.Run(Keys({c.page, c.run, {Char('k')}}));
    ASSERT_FALSE(back.exited) << c.what;
    ExpectSameScreen(back.screen, before.screen);
    EXPECT_FALSE(failing.SwapFileLeft()) << c.what;
  }
}

}  // namespace
