// manuscript1 in tmux: the first screen, paging, scrolling, Q, and a shell
// terminal in good order afterwards. Also measures the bytes the viewer writes
// to the terminal for the start-up screen, one Down and one PgDn.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "tmux_run.h"

namespace {

// The last line on the screen and the percentage, from the bottom row.
struct Indicator {
  int line = -1, percent = -1;
};
Indicator ReadIndicator(const std::string& bottomRow) {
  std::smatch m;
  Indicator indicator;
  if (std::regex_search(bottomRow, m, std::regex(R"(^ L: *(\d+) +(\d+)%)"))) {
    indicator.line = std::stoi(m[1]);
    indicator.percent = std::stoi(m[2]);
  }
  return indicator;
}

TEST(TerminalSession, PagesScrollsQuitsAndLeavesTheTerminalWorking) {
  ASSERT_FALSE(Shell("command -v tmux").empty()) << "tmux, which the set-up installs, is not on PATH";
  TmuxRun tmux;
  // After the viewer: its exit code, the line discipline's two main modes, and a
  // line read back from the keyboard.
  ASSERT_TRUE(tmux.Start(std::string("'") + MANUSCRIPT1_PATH + "'\n" +
                         "echo EXIT=$?\n"
                         "stty -a | tr ' ;' '\\n\\n' | grep -E '^-?(icanon|echo)$' | tr '\\n' ' '; echo\n"
                         "read line; echo \"GOT=$line\"\n"
                         "sleep 30\n"));

  // Module 1 has many sections: the viewer opens in the section menu.
  ASSERT_TRUE(tmux.WaitForText("Esc to cancel")) << testing::PrintToString(tmux.Screen());
  std::uintmax_t startUpBytes = tmux.SettledOutputBytes();

  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitFor([](const auto& s) { return s[24].find("<Q>uit") != std::string::npos; }))
      << testing::PrintToString(tmux.Screen());
  std::uintmax_t pageBytes = tmux.SettledOutputBytes();
  EXPECT_NE(tmux.Row(1).find("<I>nfo, <M>enu"), std::string::npos);
  Indicator first = ReadIndicator(tmux.Row(25));
  ASSERT_GT(first.line, 0) << tmux.Row(25);
  EXPECT_EQ(first.line, first.percent == 100 ? first.line : 23);

  std::string thirdRow = tmux.Row(3);
  tmux.Keys("Down");
  ASSERT_TRUE(tmux.WaitFor([&](const auto& s) { return ReadIndicator(s[24]).line != first.line || first.percent == 100; }));
  std::uintmax_t downBytes = tmux.SettledOutputBytes();
  Indicator down = ReadIndicator(tmux.Row(25));
  if (first.percent < 100) {
    EXPECT_EQ(down.line, first.line + 1);
    EXPECT_EQ(tmux.Row(2), thirdRow);  // the text moved up by one row
  }

  tmux.Keys("PgDn");
  ASSERT_TRUE(tmux.WaitFor([&](const auto& s) { return ReadIndicator(s[24]).line != down.line || down.percent == 100; }));
  std::uintmax_t pageDownBytes = tmux.SettledOutputBytes();
  Indicator paged = ReadIndicator(tmux.Row(25));
  if (down.percent < 100) {
    EXPECT_GT(paged.line, down.line);
  }

  tmux.Keys("q");
  ASSERT_TRUE(tmux.WaitForText("EXIT=")) << testing::PrintToString(tmux.Screen());
  EXPECT_TRUE(tmux.Shows("EXIT=0")) << testing::PrintToString(tmux.Screen());
  EXPECT_TRUE(tmux.Shows("icanon echo")) << testing::PrintToString(tmux.Screen());
  tmux.Keys("'typed line' Enter");
  EXPECT_TRUE(tmux.WaitForText("GOT=typed line")) << testing::PrintToString(tmux.Screen());

  std::printf("terminal bytes: start-up screen %ju, Esc to the page %ju, Down %ju, PgDn %ju\n",
              startUpBytes, pageBytes - startUpBytes, downBytes - pageBytes, pageDownBytes - downBytes);
  RecordProperty("startUpBytes", std::to_string(startUpBytes));
  RecordProperty("downBytes", std::to_string(downBytes - pageBytes));
  RecordProperty("pageDownBytes", std::to_string(pageDownBytes - downBytes));
}

}  // namespace
