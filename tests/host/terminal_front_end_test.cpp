// The terminal front end in a real terminal: tmux provides one, also in CI.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sstream>

#include "tmux_session.h"

namespace {

// The settings before the program's name hold for this one command; the shell keeps its own TERM
// and LANG.
const std::string StartKeyEcho = std::string("TERM=tmux-256color LANG=C.UTF-8 ") + KEY_ECHO_PROGRAM;

// Compares whole words, because stty shows a mode that is off with a minus sign: a plain search
// for "echo" would also find "-echo" or "echoe".
bool HasWord(const std::string& text, const std::string& word) {
  std::istringstream words(text);
  for (std::string w; words >> w;)
    if (w == word) return true;
  return false;
}

// Gives each test its own tmux session with the key echo program already running. The program
// numbers its keystrokes from 1, so a test has to pass Press the running number, counting each key
// the program has shown so far.
class KeyEchoInTmux : public testing::Test {
 protected:
  void SetUp() override {
    tmux.Type(StartKeyEcho);
    // Keys sent before the program has taken over the terminal would go to the shell's line input,
    // so nothing is typed until it says it is ready.
    ASSERT_TRUE(tmux.WaitForText("ready")) << tmux.Capture();
  }
  // Sends a key and waits for the program to show it as keystroke number n.
  std::string Press(const std::string& key, int n) {
    tmux.Keys(key);
    // The number stands at both ends of the line, so finding the second one proves that the line
    // is complete. "key 1: scan 1E char 61 ext 0 (1)" gives "scan 1E char 61 ext 0".
    std::string prefix = "key " + std::to_string(n) + ": ", suffix = " (" + std::to_string(n) + ")";
    std::string line;
    tmux.WaitFor([&](const std::string& pane) {
      std::size_t at = pane.find(prefix);
      if (at == std::string::npos) return false;
      line = pane.substr(at + prefix.size(), pane.find('\n', at) - at - prefix.size());
      std::size_t end = line.find(suffix);
      if (end == std::string::npos) return false;
      line.erase(end);
      return true;
    });
    // After a timeout this is empty or an unfinished line, which the caller's comparison then
    // reports.
    return line;
  }
  pid_t ProgramPid() {
    std::string pane = tmux.Capture();
    // The 10 skips "ready pid " itself, and stoi stops at the blank after the number.
    return pid_t(std::stoi(pane.substr(pane.find("ready pid ") + 10)));
  }
  // After the program's end: its exit code, the shell's terminal modes with
  // echo and line mode, the cursor shown and the shell's screen back.
  int ExpectTerminalGivenBack() {
    // Text typed while the program still has the terminal would go to the program, so first wait
    // until the shell is the pane's foreground command again.
    EXPECT_TRUE(WaitUntil([&] { return tmux.Query("#{pane_current_command}") == shell + "\n"; }));
    EXPECT_EQ(tmux.Query("#{cursor_flag} #{alternate_on}"), "1 0\n") << "cursor shown, shell's screen back";
    // The echo has to come first, since any other command would replace $?. Semicolons become
    // blanks so that HasWord sees each mode as a word of its own.
    tmux.Type("echo EXIT=$?; stty -a | tr ';' ' '");
    // The line feed tells the output from the typed command, where "EXIT=" follows "echo " on the
    // same line.
    EXPECT_TRUE(tmux.WaitForText("\nEXIT=")) << tmux.Capture();
    EXPECT_TRUE(tmux.WaitForText("speed")) << tmux.Capture();
    std::string pane = tmux.Capture();
    // "speed" is in the first line that stty prints and not in the typed command, so the search
    // starts at the output.
    std::string modes = pane.substr(pane.find("speed"));
    EXPECT_TRUE(HasWord(modes, "echo")) << modes;
    EXPECT_TRUE(HasWord(modes, "icanon")) << modes;
    return std::stoi(pane.substr(pane.find("\nEXIT=") + 6));
  }
  TmuxSession tmux;
  // The name tmux reports for the pane's shell; KeyEchoInBash changes it, and
  // ExpectTerminalGivenBack waits for it.
  std::string shell = "sh";
};

TEST_F(KeyEchoInTmux, ShowsTheLineDrawingCharactersAndTheColours) {
  std::string pane = tmux.Capture();
  EXPECT_NE(pane.find("┌──┐\n│  │ RED BRIGHT\n└──┘"), std::string::npos) << pane;
  std::string colours = tmux.Capture(true);
  // The glyph must follow its colour codes directly: 93 is bright yellow as foreground, 44 blue as
  // background.
  EXPECT_NE(colours.find("\x1b[93m\x1b[44m┌"), std::string::npos) << "yellow on blue";
  EXPECT_NE(colours.find("\x1b[97m\x1b[41mRED"), std::string::npos) << "white on red";
  EXPECT_NE(colours.find("\x1b[34m\x1b[103mBRIGHT"), std::string::npos) << "blue on bright yellow";
}

TEST_F(KeyEchoInTmux, KeysArriveAsPcKeystrokesAndCtrlCEndsWith255) {
  struct Case {
    const char* key;
    const char* shown;
  } cases[] = {
      {"F1", "scan 3B char 00 ext 1"},    {"M-c", "scan 2E char 00 ext 1"},
      {"C-Left", "scan 73 char 00 ext 1"}, {"BTab", "scan 0F char 00 ext 1"},
      {"NPage", "scan 51 char 00 ext 1"},  {"a", "scan 1E char 61 ext 0"},
      {"Escape", "scan 01 char 1B ext 0"}, {"S-F2", "scan 55 char 00 ext 1"},
      {"C-NPage", "scan 76 char 00 ext 1"},
  };
  int n = 0;
  // One program takes all the keys, so n goes up with each case, in step with the program's own
  // count.
  for (const auto& c : cases) EXPECT_EQ(Press(c.key, ++n), c.shown) << c.key;

  tmux.Keys("C-c");
  // Ctrl-C arrives as a key here: the exit code is 255, not the 130 that a real SIGINT gives in
  // SignalledKeyEcho.
  EXPECT_EQ(ExpectTerminalGivenBack(), 255);
}

TEST_F(KeyEchoInTmux, TheCursorIsWhereTheBiosHasItAndHiddenWhenHidden) {
  // tmux counts cursor positions from 0, so "0 8 1" is the first column of the ninth row with the
  // cursor shown.
  struct Case {
    const char* key;
    const char* query;
    std::string cursor;
  } cases[] = {{"a", "#{cursor_x} #{cursor_y} #{cursor_flag}", "0 8 1\n"},
               {"F3", "#{cursor_flag}", "0\n"},  // a hidden cursor has no place
               {"F4", "#{cursor_x} #{cursor_y} #{cursor_flag}", "2 8 1\n"}};
  int n = 0;
  for (const auto& c : cases) {
    Press(c.key, ++n);
    std::string cursor;
    // The terminal may be between two writes of the update when first asked.
    WaitUntil([&] { return (cursor = tmux.Query(c.query)) == c.cursor; }, std::chrono::seconds(2));
    EXPECT_EQ(cursor, c.cursor) << c.key;
  }
}

TEST_F(KeyEchoInTmux, AChildProgramGetsTheUsersKeysAndShowsItsOutput) {
  EXPECT_EQ(Press("F2", 1), "scan 3C char 00 ext 1");
  tmux.Type("hello");
  ASSERT_TRUE(tmux.WaitForText("child error 0 exit 5")) << tmux.Capture();
  std::string pane = tmux.Capture();
  // The first "hello" is the terminal's echo of the typing, the second comes from the child's
  // answer.
  EXPECT_NE(pane.find("\nhello\ngot hello\n"), std::string::npos) << pane;
  // The count goes on at 2: what was typed for the child did not reach the program as keystrokes.
  EXPECT_EQ(Press("a", 2), "scan 1E char 61 ext 0");
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SignalledKeyEcho : public KeyEchoInTmux, public testing::WithParamInterface<int> {};

TEST_P(SignalledKeyEcho, GivesTheTerminalBack) {
  int sig = GetParam();
  ASSERT_EQ(kill(ProgramPid(), sig), 0);
  int exitCode = ExpectTerminalGivenBack();
#if defined(__SANITIZE_ADDRESS__)
  if (sig == SIGSEGV) {
    EXPECT_EQ(exitCode, 1) << "the sanitizer reports the fault and exits with 1";
    return;
  }
#endif
  // For example SIGHUP, number 1, gives 129 and SIGTERM, number 15, gives 143.
  EXPECT_EQ(exitCode, 128 + sig);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledKeyEcho,
                         testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGPIPE, SIGSEGV, SIGILL, SIGABRT),
                         [](const auto& p) { return std::string("SIG") + sigabbrev_np(p.param); });

TEST_F(KeyEchoInTmux, ACrashGivesTheTerminalBack) {
  tmux.Keys("F12");
  EXPECT_NE(ExpectTerminalGivenBack(), 0);
}

TEST_F(KeyEchoInTmux, CtrlZSuspendsAndResumingDrawsTheScreenAgain) {
  tmux.Keys("C-z");
  ASSERT_TRUE(tmux.WaitFor([](const std::string& pane) { return pane.find("Stopped") != std::string::npos; }))
      << tmux.Capture();
  // While the program is stopped, the shell's own screen must be showing, not the alternate one.
  EXPECT_EQ(tmux.Query("#{alternate_on}"), "0\n");
  // Clearing the shell's screen first makes sure that the text found next comes from the program's
  // redraw.
  tmux.Type("clear; fg");
  ASSERT_TRUE(tmux.WaitForText("ready")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("┌──┐"), std::string::npos) << tmux.Capture();
  // Still keystroke 1: the Ctrl-Z before it was not counted as a key.
  EXPECT_EQ(Press("a", 1), "scan 1E char 61 ext 0");
  tmux.Keys("C-c");
  EXPECT_EQ(ExpectTerminalGivenBack(), 255);
}

// A shell that puts its own terminal modes back when a job stops, as bash does.
class KeyEchoInBash : public KeyEchoInTmux {
 protected:
  void SetUp() override {
    tmux.Type("exec bash --norc --noprofile");
    // The program must be typed into bash, so wait until exec has replaced the first shell.
    ASSERT_TRUE(WaitUntil([&] { return tmux.Query("#{pane_current_command}") == "bash\n"; }));
    shell = "bash";
    KeyEchoInTmux::SetUp();
  }
};

TEST_F(KeyEchoInBash, AfterAStopFromOutsideFgGivesTheProgramItsKeysAndScreen) {
  // SIGSTOP cannot be caught, so the program cannot give the terminal back before it stops; it can
  // only put things right once it goes on.
  ASSERT_EQ(kill(ProgramPid(), SIGSTOP), 0);
  ASSERT_TRUE(tmux.WaitForText("Stopped")) << tmux.Capture();
  tmux.Type("fg");
  ASSERT_TRUE(tmux.WaitFor([](const std::string& pane) {
    // The box in the top left corner and no "Stopped" left mean that the whole screen was drawn
    // again over the shell's text.
    return pane.starts_with("┌──┐") && pane.find("Stopped") == std::string::npos;
  })) << tmux.Capture();
  EXPECT_EQ(Press("Down", 1), "scan 50 char 00 ext 1");
  tmux.Keys("C-c");
  EXPECT_EQ(ExpectTerminalGivenBack(), 255);
}

TEST_F(KeyEchoInTmux, AResizeDrawsTheScreenAgainClipped) {
  // Small enough to clip the screen, yet the 32 characters of the key line, in the seventh row,
  // still fit, which Press needs.
  tmux.Resize(34, 8);
  EXPECT_EQ(Press("a", 1), "scan 1E char 61 ext 0");
  EXPECT_EQ(tmux.Capture(), "┌──┐\n│  │ RED BRIGHT\n└──┘\n\nready pid " + std::to_string(ProgramPid()) +
                                " rows 25\n\nkey 1: scan 1E char 61 ext 0 (1)\n\n");
  // After growing back, the parts that were clipped must be there again.
  tmux.Resize(80, 25);
  EXPECT_EQ(Press("b", 2), "scan 30 char 62 ext 0");
  std::string pane = tmux.Capture();
  EXPECT_NE(pane.find("┌──┐\n│  │ RED BRIGHT\n└──┘\n\nready pid"), std::string::npos) << pane;
}

TEST(KeyEchoWithoutATerminal, EndsWithOneAndSaysWhy) {
  struct Case {
    std::string command, message;
  } cases[] = {
      {std::string("TERM=nonexistent ") + KEY_ECHO_PROGRAM, "does not know this terminal type (TERM)"},
      {std::string(KEY_ECHO_PROGRAM) + " </dev/null", "needs a terminal"},
  };
  for (const auto& c : cases) {
    TmuxSession tmux;
    tmux.Type(c.command + "; echo EXIT=$?");
    // A long program path wraps the message, and the pane loses the blank
    // at a wrap, so line ends and blanks are left out of the comparison.
    auto squeezed = [](std::string text) {
      std::erase_if(text, [](char ch) { return ch == '\n' || ch == ' '; });
      return text;
    };
    // The colon is the one before the message, and EXIT=1 has to follow the message directly, so
    // nothing else may be printed after it.
    std::string expected = ": ";
    expected += c.message;
    expected += "EXIT=1";
    expected = squeezed(expected);
    EXPECT_TRUE(tmux.WaitFor([&](const std::string& pane) {
      return squeezed(pane).find(expected) != std::string::npos;
    })) << tmux.Capture();
  }
}

// The screen takes the terminal's height within 24 to 60 rows in these cases: 20 becomes 24, 70
// becomes 60, and 25 and 50 stay.
struct RowsCase {
  int terminalRows, screenRows;
};
void PrintTo(const RowsCase& c, std::ostream* os) {
  *os << c.terminalRows << " terminal rows, " << c.screenRows << " screen rows";
}

class KeyEchoRows : public testing::TestWithParam<RowsCase> {};

TEST_P(KeyEchoRows, TheTerminalsHeightAtStartIsTheScreensRowCount) {
  TmuxSession tmux(GetParam().terminalRows);
  tmux.Type(StartKeyEcho);
  // The line feed makes the number end there, so a longer one with the same first digits does not
  // match.
  EXPECT_TRUE(tmux.WaitForText("rows " + std::to_string(GetParam().screenRows) + "\n")) << tmux.Capture();
  tmux.Keys("C-c");
}

INSTANTIATE_TEST_SUITE_P(Heights, KeyEchoRows,
                         testing::Values(RowsCase{25, 25}, RowsCase{50, 50}, RowsCase{20, 24}, RowsCase{70, 60}),
                         [](const auto& p) { return "Terminal" + std::to_string(p.param.terminalRows) + "Rows"; });

}  // namespace
