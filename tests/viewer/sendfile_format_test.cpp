// The text file of the send-to-file command, byte for byte.
#include <gtest/gtest.h>

#include "print_runs.h"
#include "tests/support/fixture_modules.h"

namespace {

// T, the range, the name typed, Enter.
std::vector<Word> SendTo(const std::string& name, Word range = Key::Char('w')) {
  return Keys({{Key::Char('t'), range}, Typed(name), {Key::Enter}});
}

TEST(SendFileFormat, EveryKindOfLine) {
  ModulePlan plan;
  plan.indent = 3;
  plan.lines = {
      "Plain",
      "\x06" "bold\x05 \x10italic\x11 \x03under\x04",
      "a\tb",
      "form\x0C" "feed",
      "~",
      "[X:PROG ARG]Run it",
      "-C-screen only",
      "",
      "\x01\xDA\xC4\xBF page~mark",
      std::string(254, 'x'),
  };
  ScratchFolder folder;
  OutputRun run = RunWithOutputs(BuildModule(plan), SendTo("out.txt"), folder);
  EXPECT_EQ(FileBytes(folder.DriveC() / "out.txt"),
            "\r\n\r\n"
            "   Plain\r\n"
            "   <bold> <italic> <under>\r\n"
            "   a        b\r\n"
            "   form feed\r\n"
            "   \r\n"
            "   [X:PROG ARG]Run it\r\n"
            "   \r\n"
            "   \xDA\xC4\xBF pagemark\r\n"
            "   " + std::string(252, 'x') + "\r\n");
}

// The fixture's second section: the box, the program lines, and no trace of
// its screen-only line.
TEST(SendFileFormat, FixtureSection) {
  ScratchFolder folder;
  // Menu: Down and Enter open the second section; S takes its range.
  std::vector<Word> keys = Keys({{Key::Down, Key::Enter}, SendTo("boxes.txt", Key::Char('s'))});
  RunWithOutputs(FixtureModule(), keys, folder);
  EXPECT_EQ(FileBytes(folder.DriveC() / "boxes.txt"), "\r\n\r\n" + FixtureSecondSectionOutput() + "\r\n");
}

TEST(SendFileFormat, OnlyScreenOnlyLines) {
  ModulePlan plan;
  plan.lines = {"-C-one", "-C-two"};
  ScratchFolder folder;
  RunWithOutputs(BuildModule(plan), SendTo("empty.txt"), folder);
  EXPECT_EQ(FileBytes(folder.DriveC() / "empty.txt"), "\r\n\r\n");
}

// More than the 1024-byte buffer holds reaches the file whole.
TEST(SendFileFormat, LongerThanTheBuffer) {
  ModulePlan plan;
  std::string expected = "\r\n\r\n";
  for (int n = 1; n <= 40; ++n) {
    plan.lines.push_back("Line " + std::to_string(n) + std::string(60, '.'));
    expected += plan.lines.back() + "\r\n";
  }
  ScratchFolder folder;
  RunWithOutputs(BuildModule(plan), SendTo("long.txt"), folder);
  EXPECT_EQ(FileBytes(folder.DriveC() / "long.txt"), expected);
}

// The next T offers the name as it was typed; the banner shows it upper-cased.
TEST(SendFileFormat, NameKeptAsTypedAndBannerUpperCased) {
  ModulePlan plan;
  plan.lines = {"One", "Two"};
  ScratchFolder folder;
  OutputRun run = RunWithOutputs(BuildModule(plan),
                                 Keys({SendTo("Notes.txt"), {Key::Char('t'), Key::Char('w')}}), folder);
  EXPECT_EQ(run.last.Text(25, 1, 31), " Filename to send to: Notes.txt");
  bool bannerSeen = false;
  for (const std::string& row : run.bottomRows) {
    if (row.rfind(" . . . sending text to NOTES.TXT ", 0) == 0) bannerSeen = true;
  }
  EXPECT_TRUE(bannerSeen);
  EXPECT_EQ(FileBytes(folder.DriveC() / "Notes.txt"), "\r\n\r\nOne\r\nTwo\r\n");
}

}  // namespace
