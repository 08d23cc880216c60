// manuscript1 in tmux runs the program of a marker on the page, shows its
// output and the prompt to return, and comes back to the same page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tmux_run.h"

namespace {


TEST(RunProgram, MarkerOfTheManuscriptRunsEchoAndComesBackToTheSamePage) {
  ASSERT_FALSE(Shell("command -v tmux").empty()) << "tmux, which the set-up installs, is not on PATH";
  TmuxRun tmux;
  ASSERT_TRUE(tmux.Start("cd '" + tmux.Folder().string() + "'\n'" + MANUSCRIPT1_PATH + "'\necho EXIT=$?\nsleep 30\n"));
  ASSERT_TRUE(tmux.WaitForText("Esc to cancel")) << testing::PrintToString(tmux.Screen());
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitForText("<Q>uit"));

  tmux.Keys("f");
  ASSERT_TRUE(tmux.WaitForText("Text to find:"));
  // The quotes keep the phrase one argument, typed with its blanks, while Enter outside them is
  // sent as a key.
  tmux.Keys("'to run ECHO' Enter");  // the answer field is short
  ASSERT_TRUE(tmux.WaitForText("search?")) << testing::PrintToString(tmux.Screen());
  tmux.Keys("g");
  // Index 11 is screen row 12, where the line found by the search has to stand.
  ASSERT_TRUE(tmux.WaitFor([](const auto& s) { return s[11].find("Press X to run ECHO") != std::string::npos; }))
      << testing::PrintToString(tmux.Screen());
  // The snapshot is compared row by row later, so it is taken only once the terminal output has
  // stopped growing.
  tmux.SettledOutputBytes();
  std::vector<std::string> page = tmux.Screen();

  tmux.Keys("x");
  ASSERT_TRUE(tmux.WaitForText("Press any key to return to text viewer")) << testing::PrintToString(tmux.Screen());
  std::vector<std::string> run = tmux.Screen();
  EXPECT_EQ(run[0].rfind("Executing ECHO", 0), 0u) << run[0];
  EXPECT_EQ(run[1].rfind("Hello from the command line", 0), 0u) << run[1];
  EXPECT_NE(run[24].find("Press any key to return to text viewer"), std::string::npos);

  tmux.Keys("Space");
  // The wait already matches the bottom row, index 24, so the loop below compares indexes 1 to 23,
  // screen rows 2 to 24; the top row is not compared.
  ASSERT_TRUE(tmux.WaitFor([&](const auto& s) { return s[24] == page[24]; })) << testing::PrintToString(tmux.Screen());
  tmux.SettledOutputBytes();
  std::vector<std::string> back = tmux.Screen();
  for (int row = 1; row < 24; ++row) EXPECT_EQ(back[row], page[row]) << "row " << row + 1;
  // The path is absolute: this looks in the host's root directory, not in the scratch folder the
  // viewer was started from.
  EXPECT_FALSE(std::filesystem::exists("/zqswap1.$$$"));

  tmux.Keys("q");
  EXPECT_TRUE(tmux.WaitForText("EXIT=0")) << testing::PrintToString(tmux.Screen());
}

}  // namespace
