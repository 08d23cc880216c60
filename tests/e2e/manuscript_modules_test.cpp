// Each of the three executables carries the module that content/ holds for it:
// its section menu shows that module's banner and its page that module's label.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tmux_run.h"

namespace {

// The text of the first directive line "@name ..." of the source, after the blank.
std::string Directive(const std::filesystem::path& source, const std::string& name, int occurrence) {
  // Only matching lines raise the count, because && skips the increment for the others. With the
  // name "banner" the text starts at index 8, past the "@", the six letters and the blank. A
  // source that cannot be opened or has too few matches gives an empty string, which the test
  // asserts against.
  std::ifstream in(source);
  int seen = 0;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("@" + name + " ", 0) == 0 && ++seen == occurrence) return line.substr(name.size() + 2);
  return "";
}

class EachManuscript : public testing::TestWithParam<int> {};

TEST_P(EachManuscript, ShowsTheBannerAndLabelOfItsOwnModule) {
  ASSERT_FALSE(Shell("command -v tmux").empty()) << "tmux, which the set-up installs, is not on PATH";
  const int n = GetParam();
  // All three executables are looked for in the folder of manuscript1, so they must be built side
  // by side.
  const std::filesystem::path executable =
      std::filesystem::path(MANUSCRIPT1_PATH).parent_path() / ("manuscript" + std::to_string(n));
  ASSERT_TRUE(std::filesystem::exists(executable)) << executable << " is built with the rest of the project";
  const std::filesystem::path source =
      std::filesystem::path(TEST_SOURCE_DIR) / ".." / "content" / ("module" + std::to_string(n) + ".txt");
  const std::string banner = Directive(source, "banner", 2), label = Directive(source, "label", 1);
  ASSERT_FALSE(banner.empty()) << source;
  ASSERT_FALSE(label.empty()) << source;

  TmuxRun tmux;
  // The sleep keeps the session alive after the viewer has ended, so that EXIT=0 can still be read
  // from the pane.
  ASSERT_TRUE(tmux.Start("'" + executable.string() + "'\necho EXIT=$?\nsleep 30\n"));
  ASSERT_TRUE(tmux.WaitForText("Esc to cancel")) << testing::PrintToString(tmux.Screen());
  EXPECT_TRUE(tmux.Shows(banner)) << banner << "\n" << testing::PrintToString(tmux.Screen());

  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitForText("<Q>uit")) << testing::PrintToString(tmux.Screen());
  // Only a match at position 0 counts: the label has to open the top row, not merely occur in it.
  EXPECT_EQ(tmux.Row(1).rfind(label, 0), 0u) << tmux.Row(1);

  tmux.Keys("q");
  EXPECT_TRUE(tmux.WaitForText("EXIT=0")) << testing::PrintToString(tmux.Screen());
}

INSTANTIATE_TEST_SUITE_P(Modules, EachManuscript, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& param) {
                           return "Manuscript" + std::to_string(param.param);
                         });

}  // namespace
