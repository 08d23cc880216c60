// Keys that come faster than the viewer takes them, in tmux: a burst of keys in
// one write and pastes arrive whole and in order, and a Ctrl-C inside a burst
// ends the program at once, the keys typed before it gone.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "tmux_run.h"

namespace {

std::string Repeated(const std::string& keys, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += keys + " ";
  return all;
}

int IndicatorLine(const std::string& bottomRow) {
  std::smatch m;
  return std::regex_search(bottomRow, m, std::regex(R"(^ L: *(\d+) )")) ? std::stoi(m[1]) : -1;
}

class TypeAhead : public testing::Test {
 protected:
  // manuscript1 on its first page, in the test's folder; the shell shows its exit code.
  void SetUp() override {
    ASSERT_FALSE(Shell("command -v tmux").empty()) << "tmux, which the set-up installs, is not on PATH";
    ASSERT_TRUE(tmux.Start("cd '" + tmux.Folder().string() + "' && '" + MANUSCRIPT1_PATH +
                           "'\necho EXIT=$?\nsleep 30\n"));
    ASSERT_TRUE(tmux.WaitForText("Esc to cancel")) << testing::PrintToString(tmux.Screen());
    tmux.Keys("Escape");
    ASSERT_TRUE(tmux.WaitFor([](const auto& s) { return IndicatorLine(s[24]) == 23; }))
        << testing::PrintToString(tmux.Screen());
  }
  // The bytes go to the viewer as one paste, as a terminal sends what the user pastes.
  void Paste(const std::string& bytes) {
    std::filesystem::path file = tmux.Folder() / "paste.bin";
    std::ofstream(file, std::ios::binary) << bytes;
    tmux.Tmux("load-buffer " + file.string());
    tmux.Tmux("paste-buffer -t e2e");
  }
  TmuxRun tmux;
};

TEST_F(TypeAhead, AThousandDownsInOneWriteAllMoveTheText) {
  tmux.Keys(Repeated("Down", 1000));
  // The text rows are 2 to 24: the top line 1 + 1000 puts line 1023 on the last.
  EXPECT_TRUE(tmux.WaitFor([](const auto& s) { return IndicatorLine(s[24]) == 1023; }))
      << testing::PrintToString(tmux.Screen());
}

TEST_F(TypeAhead, APasteIntoTheFindPromptIsSearchedWhole) {
  // Its first 15 characters are found first in the line on moving a file; the whole
  // text only in the line on removing a branch, further on.
  const std::string text = "to 5 have no command that removes";
  tmux.Keys("F");
  ASSERT_TRUE(tmux.WaitForText("Text to find:")) << testing::PrintToString(tmux.Screen());
  Paste(text);
  EXPECT_TRUE(tmux.WaitForText("Text to find: " + text)) << tmux.Row(25);
  tmux.Keys("Enter G");
  // The hit stands on row 12, ten lines below the top.
  EXPECT_TRUE(tmux.WaitFor([&](const auto& s) { return s[11].find(text) != std::string::npos; }))
      << testing::PrintToString(tmux.Screen());
}

TEST_F(TypeAhead, APasteOf64KiBIntoTheFileNamePromptArrivesWhole) {
  tmux.Keys("T W");
  ASSERT_TRUE(tmux.WaitForText("Filename to send to:")) << testing::PrintToString(tmux.Screen());
  // Each "x" is typed and rubbed out again, so that a key lost anywhere leaves a
  // mark in the name; the name and Enter come last, 65,536 bytes in all.
  std::string paste;
  for (int i = 0; i < 32757; ++i) paste += "x\x7f";
  paste += "report-2024-final.txt\r";
  ASSERT_EQ(paste.size(), 65536u);
  Paste(paste);
  EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(tmux.Folder() / "report-2024-final.txt"); }))
      << testing::PrintToString(tmux.Screen());
  EXPECT_TRUE(tmux.WaitFor([](const auto& s) { return IndicatorLine(s[24]) == 23; }))
      << "the viewer is back on its page: " << testing::PrintToString(tmux.Screen());
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(tmux.Folder()))
    files.insert(entry.path().filename().string());
  // Beside the written file: the session's own files, its tmux socket and the
  // scratch folder's empty drive C.
  EXPECT_EQ(files,
            (std::set<std::string>{"c", "output.log", "paste.bin", "report-2024-final.txt", "start.sh", "tmux"}))
      << "no file of a cut or marked name";
}

TEST_F(TypeAhead, CtrlCInsideABurstEndsAtOnceWith255) {
  // Were the keys before the break taken, the whole manuscript would go to burst.txt.
  tmux.Keys(Repeated("Down", 500) + "T W b u r s t . t x t Enter C-c " + Repeated("Down", 500));
  EXPECT_TRUE(tmux.WaitForText("EXIT=255")) << testing::PrintToString(tmux.Screen());
  EXPECT_FALSE(std::filesystem::exists(tmux.Folder() / "burst.txt"));
}

}  // namespace
