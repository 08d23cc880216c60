// The scan: its progress every 80 lines, Esc at a poll point, and the messages
// of a search that finds nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_modules.h"
#include "search_module.h"
#include "search_watch.h"

namespace {

bool Searching(const ScreenSnapshot& s) { return s.Text(25, 1, 12) == " Searching ("; }

std::vector<ScreenSnapshot> ScanPolls(const WatchedRun& run) {
  std::vector<ScreenSnapshot> polls;
  for (const ScreenSnapshot& s : run.polls) {
    if (Searching(s)) polls.push_back(s);
  }
  return polls;
}

std::string Padded(int column, const std::string& text) {
  std::string row = std::string(column - 1, ' ') + text;
  return row + std::string(80 - row.size(), ' ');
}

TEST(SearchScan, ShowsTheShareOfTheRangeAtEachPollPoint) {
  WatchedRun run = RunWatched(SearchModule(), Find("nothing here"));
  std::vector<std::string> progress;
  for (const ScreenSnapshot& s : ScanPolls(run)) {
    progress.push_back(s.Text(25, 13, 16));
    EXPECT_EQ(s.Text(25, 17, 18), ") ");
    EXPECT_EQ(s.Attr(1, 25), 0x1F);
    EXPECT_EQ(s.Attr(16, 25), 0x1F);
    EXPECT_EQ(s.Text(25, 19, 80), run.last.Text(25, 19, 80));  // the status row behind
  }
  // Each screen is taken at a poll, before that poll writes its own share:
  // lines 79, 159, ... of 500 scanned, rounded.
  EXPECT_EQ(progress, (std::vector<std::string>{"    ", " 16%", " 32%", " 48%", " 64%", " 80%"}));
}

TEST(SearchScan, LocalRangeCountsFromItsFirstLine) {
  // Section 2 runs from line 204 to 403: polls at 240, 320 and 400.
  std::vector<Word> keys = Keys({{Key::End, Key::Enter}, Find("nothing here", Key::Char('l'))});
  WatchedRun run = RunWatched(BuildModule(SectionModule(2, 10, 200)), keys);
  std::vector<std::string> progress;
  for (const ScreenSnapshot& s : ScanPolls(run)) progress.push_back(s.Text(25, 13, 16));
  EXPECT_EQ(progress, (std::vector<std::string>{"    ", " 18%", " 58%"}));
}

TEST(SearchScan, RepeatDoesNotPollAtItsFirstLine) {
  // The hit on line 79 makes the repeat start on line 80; lines 80 to 500
  // hold the poll points 160 to 480 only.
  WatchedRun run = RunWatched(SearchModule(), Keys({Find("golf"), {Key::Char('r')}}));
  EXPECT_EQ(ScanPolls(run).size(), 5u);
}

struct FailureCase {
  const char* name;
  const EmbeddedContent* module;
  std::vector<Word> keys;
  std::string newMessage;
  int newColumn;
  std::string repeatMessage;
  int repeatColumn;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SearchFailed : public testing::TestWithParam<FailureCase> {};

TEST_P(SearchFailed, ShowsTheMessageForOneAndAHalfSeconds) {
  const FailureCase& c = GetParam();
  WatchedRun run = RunWatched(*c.module, c.keys);
  ASSERT_EQ(run.delays.size(), 2u);
  const ScreenSnapshot& first = run.delays[0].screen;
  const ScreenSnapshot& second = run.delays[1].screen;
  EXPECT_EQ(run.delays[0].milliseconds, 1500u);
  EXPECT_EQ(run.delays[1].milliseconds, 1500u);
  EXPECT_EQ(first.Text(25), Padded(c.newColumn, c.newMessage));
  EXPECT_EQ(first.Attr(c.newColumn, 25), 0x0E);
  EXPECT_EQ(first.Attr(1, 25), 0x0F);  // the cleared row, in the normal text colour
  EXPECT_EQ(second.Text(25), Padded(c.repeatColumn, c.repeatMessage));
  EXPECT_EQ(run.last.Text(25, 1, 4), " L: ");
  EXPECT_EQ(run.last.Text(2), first.Text(2));  // the page did not move
}

const EmbeddedContent& ThreeSections() {
  static const EmbeddedContent& module = BuildModule(SectionModule(3, 10, 30));
  return module;
}

// 52 lines in one section: no poll point takes the keys that follow a scan.
const EmbeddedContent& ShortModule() {
  static const EmbeddedContent& module = BuildModule(SectionModule(1, 10, 50));
  return module;
}

INSTANTIATE_TEST_SUITE_P(
    Scopes, SearchFailed,
    testing::Values(
        FailureCase{"Global", &ShortModule(), Keys({Find("nothing here"), {Key::Char('r')}}),
                    "- Global search unsuccessful -", 26, "- Repeat (global) search unsuccessful -",
                    21},
        FailureCase{"Local", &ThreeSections(),
                    Keys({{Key::Esc}, Find("nothing here", Key::Char('L')), {Key::Char('R')}}),
                    "- Local search unsuccessful -", 26, "- Repeat (local) search unsuccessful -", 22},
        FailureCase{"RepeatAfterTheLastLine", &ShortModule(),
                    Keys({Find("s01 l50"), {Key::Char('r')}, Find("nothing here")}),
                    "- Repeat (global) search unsuccessful -", 21, "- Global search unsuccessful -",
                    26}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SearchFailed, EmptyTextFindsNothingAndCannotBeRepeated) {
  WatchedRun run = RunWatched(ShortModule(), Keys({Find(""), {Key::Char('r'), Key::Enter}}));
  ASSERT_EQ(run.delays.size(), 1u);
  EXPECT_EQ(run.delays[0].screen.Text(25), Padded(26, "- Global search unsuccessful -"));
  EXPECT_FALSE(run.exited);
}

// A needle near the end: had the scan gone on, the view would have moved to it.
const EmbeddedContent& LongModule() {
  static const EmbeddedContent& module = [] () -> const EmbeddedContent& {
    ModulePlan plan;
    for (int n = 1; n <= 3500; ++n) plan.lines.push_back("Line " + std::to_string(n));
    plan.lines[3400 - 1] = "Line 3400 needle";
    plan.sections.emplace_back(3, "Long");
    return BuildModule(plan);
  }();
  return module;
}

TEST(SearchEsc, AtAPollPointStopsTheScanSilently) {
  WatchedRun found = RunWatched(LongModule(), Keys({Find("needle"), {Key::Char('x')}}));
  EXPECT_EQ(found.last.Text(12, 1, 16), "Line 3400 needle");

  // x is dropped at line 80, Esc read at line 160.
  WatchedRun stopped = RunWatched(LongModule(), Keys({Find("needle"), {Key::Char('x'), Key::Esc}}));
  EXPECT_TRUE(stopped.delays.empty());
  EXPECT_EQ(ScanPolls(stopped).size(), 2u);
  EXPECT_FALSE(stopped.exited);
  EXPECT_EQ(stopped.last.Text(2, 1, 7), "Line 1 ");  // still at the top
  EXPECT_EQ(stopped.last.Text(25, 1, 4), " L: ");
  EXPECT_EQ(stopped.last.Text(25, 4, 8), "   23");
}

TEST(SearchEsc, IsNotReadInARangeWithoutAPollPoint) {
  // Section 1 covers lines 3 to 63: the Esc waits for the key loop, which
  // opens the section menu with it.
  WatchedRun run = RunWatched(BuildModule(SectionModule(3, 10, 60)),
                              Keys({{Key::Esc}, Find("nothing here", Key::Char('l')), {Key::Esc}}));
  EXPECT_EQ(run.delays.size(), 1u);
  EXPECT_EQ(run.last.Char(1, 1), 0xDA);
  EXPECT_EQ(run.last.Text(25, 7, 14), " Select ");
}

}  // namespace
