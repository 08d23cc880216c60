// Every program a module's markers name exists on this host and comes back by
// itself, so that a reader who presses X returns to the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/content/built_modules.h"
#include "tests/content/host_programs.h"

namespace {

// Blanks around the name and between arguments are dropped and the name keeps its case. The first
// ']' ends the marker, so the "[to]" in the visible text plays no part.
TEST(MarkerParsing, NameAndArgumentsUpToTheClosingBracket) {
  MarkerProgram program = ParseMarker("[X:  CAT   /etc/hostname -A]  Press X [to] see");
  EXPECT_EQ(program.name, "CAT");
  EXPECT_EQ(program.arguments, (std::vector<std::string>{"/etc/hostname", "-A"}));
  EXPECT_TRUE(ParseMarker("[X:DIR]text").arguments.empty());
}

TEST(HostPrograms, FoundCaseInsensitivelyAndJudgedByHowTheyEnd) {
  const char* path = std::getenv("PATH");
  ASSERT_NE(path, nullptr);
  auto shell = FindOnPath("SH", path);
  // Fatal, since shell is dereferenced in the runs below.
  ASSERT_TRUE(shell);
  EXPECT_FALSE(FindOnPath("no-such-program-here", path));
  EXPECT_FALSE(FindOnPath("sh", "/no/such/directory"));

  EXPECT_TRUE(RunWithoutInput(*shell, {"-c", "exit 0"}, 5).exitedZero);
  // Exit status 3 tells the two flags apart: the program came back by itself but did not report
  // success.
  RunResult failed = RunWithoutInput(*shell, {"-c", "exit 3"}, 5);
  EXPECT_TRUE(failed.ended);
  EXPECT_FALSE(failed.exitedZero);
  // The sleep is ten times the allowance, so ended can only be false because the time ran out.
  EXPECT_FALSE(RunWithoutInput(*shell, {"-c", "sleep 10"}, 1).ended);
  // Standard input is closed: a program that reads it comes back at once.
  EXPECT_TRUE(RunWithoutInput(*shell, {"-c", "read line; exit 0"}, 5).ended);
}

// The parameter is the module's number.
class ProgramMarkers : public testing::TestWithParam<int> {};

TEST_P(ProgramMarkers, EveryProgramIsFoundAndEndsByItself) {
  const BuiltModule& module = TutorialModule(GetParam());
  ASSERT_TRUE(module.outcome.blocks) << module.error;
  const char* path = std::getenv("PATH");
  ASSERT_NE(path, nullptr);
  int markers = 0;
  for (int n = 1; n <= int(module.lines.size()); ++n) {
    const std::string text = ExpandedText(module, module.lines[n - 1], false);
    // rfind with position 0 can match only at the start, so a marker further along the line is
    // passed over.
    if (text.rfind("[X:", 0) != 0) continue;
    ++markers;
    const MarkerProgram program = ParseMarker(text);
    const auto file = FindOnPath(program.name, path);
    if (!file) {
      // Not fatal, so the remaining markers are still tried; the continue keeps the empty file
      // from being dereferenced.
      ADD_FAILURE() << "line " << n << ": " << program.name << " is not on the PATH";
      continue;
    }
    const RunResult run = RunWithoutInput(*file, program.arguments, 5);
    EXPECT_TRUE(run.ended && run.exitedZero) << "line " << n << ": " << text << ": " << run.how;
  }
  // Without this a module in which no marker was recognised would pass with nothing run.
  EXPECT_GT(markers, 0);
}

INSTANTIATE_TEST_SUITE_P(Tutorial, ProgramMarkers, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& param) { return "Module" + std::to_string(param.param); });

}  // namespace
