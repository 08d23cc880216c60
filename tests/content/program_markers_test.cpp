// Every program a module's markers name exists on this host, comes back by
// itself wherever the viewer was started, and shows its output on one screen
// below "Executing NAME", so that a reader who presses X sees what the page
// promises and returns to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "tests/content/built_modules.h"
#include "tests/content/host_programs.h"

namespace {

constexpr int MaxOutputLines = 20;
constexpr int SecondsAllowed = 5;

TEST(MarkerParsing, NameAndArgumentsUpToTheClosingBracket) {
  struct Case {
    const char* line;
    const char* name;
    std::vector<std::string> arguments;
  } cases[] = {
      {"[X:  CAT   /etc/hostname -A]  Press X [to] see", "CAT", {"/etc/hostname", "-A"}},
      {"[X:DIR]text", "DIR", {}},
      {"[X:ECHO \"two words\" one]text", "ECHO", {"two words", "one"}},
  };
  for (const auto& c : cases) {
    MarkerProgram program = ParseMarker(c.line);
    EXPECT_EQ(program.name, c.name) << c.line;
    EXPECT_EQ(program.arguments, c.arguments) << c.line;
  }
}

TEST(HostPrograms, FoundCaseInsensitivelyAlongThePath) {
  const char* path = std::getenv("PATH");
  ASSERT_NE(path, nullptr);
  EXPECT_TRUE(FindOnPath("SH", path));
  EXPECT_FALSE(FindOnPath("no-such-program-here", path));
  EXPECT_FALSE(FindOnPath("sh", "/no/such/directory"));
}

TEST(HostPrograms, RunOnTheScreenReportsHowTheyEndAndTheRowsTheirOutputTakes) {
  const char* path = std::getenv("PATH");
  ASSERT_NE(path, nullptr);
  const auto shell = FindOnPath("SH", path);
  ASSERT_TRUE(shell);
  struct Case {
    const char* command;
    int seconds;
    bool ended, exitedZero;
    int lines;
  } cases[] = {
      {"exit 0", 5, true, true, 0},
      {"echo one; exit 3", 5, true, false, 1},
      {"sleep 10", 1, false, false, 0},
      {"read line; exit 0", 5, true, true, 0},  // no input: the read ends at once
      {"seq 1 5", 5, true, true, 5},
      {"printf 'no line end'", 5, true, true, 1},
      {"printf '%0100d\\n' 0", 5, true, true, 2},  // wrapped at 80 columns
      {"printf '%080d\\n' 0", 5, true, true, 2},   // the teletype wraps before the line end
      {"seq 1 100", 5, true, true, 60},
      {"test \"$(pwd)\" = /", 5, true, true, 0},  // started in the folder asked for
  };
  for (const auto& c : cases) {
    const ScreenRun run = RunOnTheScreen(*shell, {"-c", c.command}, "/", c.seconds);
    EXPECT_EQ(run.ended, c.ended) << c.command << ": " << run.how;
    EXPECT_EQ(run.exitedZero, c.exitedZero) << c.command << ": " << run.how;
    if (c.ended) {
      EXPECT_EQ(run.lines, c.lines) << c.command << ": " << run.how;
    }
  }
}

// The parameter is the module's number.
class ProgramMarkers : public testing::TestWithParam<int> {};

TEST_P(ProgramMarkers, EveryProgramEndsByItselfAndItsOutputFitsOneScreen) {
  const BuiltModule& module = TutorialModule(GetParam());
  ASSERT_TRUE(module.outcome.blocks) << module.error;
  const char* path = std::getenv("PATH");
  ASSERT_NE(path, nullptr);
  int markers = 0;
  for (int n = 1; n <= int(module.lines.size()); ++n) {
    const std::string text = ExpandedText(module, module.lines[n - 1], false);
    if (text.rfind("[X:", 0) != 0) continue;
    ++markers;
    const MarkerProgram program = ParseMarker(text);
    const auto file = FindOnPath(program.name, path);
    if (!file) {
      ADD_FAILURE() << "line " << n << ": " << program.name << " is not on the PATH";
      continue;
    }
    // The root and a folder of a thousand files: a listing or a walk of the
    // current directory shows there.
    for (const char* folder : {"/", "/usr/bin"}) {
      const ScreenRun run = RunOnTheScreen(*file, program.arguments, folder, SecondsAllowed);
      EXPECT_TRUE(run.ended && run.exitedZero && run.lines <= MaxOutputLines)
          << "line " << n << ", started in " << folder << ": " << text << ": " << run.how;
    }
  }
  EXPECT_GT(markers, 0);
}

// Each module shows the reader programs of its own; the launcher finds a name
// without regard to case, so DIR and dir are one program.
TEST(ProgramMarkersAcrossModules, NoProgramServesTwoModules) {
  std::map<std::string, std::set<int>> modulesOf;
  for (int number : {1, 2, 3}) {
    const BuiltModule& module = TutorialModule(number);
    ASSERT_TRUE(module.outcome.blocks) << module.error;
    for (const StoredLine& line : module.lines) {
      const std::string text = ExpandedText(module, line, false);
      if (text.rfind("[X:", 0) != 0) continue;
      std::string name = ParseMarker(text).name;
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
      modulesOf[name].insert(number);
    }
  }
  for (const auto& [name, modules] : modulesOf) {
    std::string numbers;
    for (int number : modules) numbers += " " + std::to_string(number);
    EXPECT_EQ(modules.size(), 1u) << name << " is run by the markers of modules" << numbers;
  }
}

INSTANTIATE_TEST_SUITE_P(Tutorial, ProgramMarkers, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& param) { return "Module" + std::to_string(param.param); });

}  // namespace
