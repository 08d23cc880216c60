// Both status rows character by character, the position indicator and the
// current section's title.
#include <gtest/gtest.h>

#include "core_harness.h"

namespace {

using namespace Key;

// The text is of no account here: these tests read the status rows only.
ModulePlan LinesModule(int count) {
  ModulePlan plan;
  for (int n = 1; n <= count; ++n) plan.lines.push_back("x");
  return plan;
}

// The part of the bottom row between "<R>epeat, " and " <Q>uit ". Each result is 19 columns wide,
// so <Q>uit keeps its place; 0 and values above 3 give blanks.
std::string OutputCommands(Byte permission) {
  switch (permission) {
    case 1: return "<P>rint,           ";
    case 2: return "<T>o file,         ";
    case 3: return "<P>rint, <T>o file,";
    default: return std::string(19, ' ');
  }
}

struct StatusCase {
  Byte outputPermission;
  std::vector<std::pair<LineNumber, std::string>> sections;
};

// Names the case in test listings.
void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << "permission " << int(c.outputPermission) << ", " << c.sections.size() << " sections";
}

class StatusRows : public testing::TestWithParam<StatusCase> {};

TEST_P(StatusRows, AreDrawnCharacterByCharacter) {
  const StatusCase& c = GetParam();
  ModulePlan plan = LinesModule(184);
  plan.label = "Module Label";
  plan.outputPermission = c.outputPermission;
  plan.sections = c.sections;
  // With two sections or more the viewer starts in the menu; Esc shows line 1.
  std::vector<Word> keys;
  if (c.sections.size() > 1) keys = {Esc};
  HeadlessResult result = RunOn(BuildModule(plan), keys);
  ASSERT_FALSE(result.exited);

  // Label and title share columns 1 to 64 and the commands take the last 16: 12 label characters,
  // 52 blanks and 16 make 80.
  std::string top = "Module Label" + std::string(52, ' ');
  top += c.sections.empty() ? "         <I>nfo " : " <I>nfo, <M>enu ";
  if (!c.sections.empty()) {
    // Titles "One", "Two", "Three" and "Only" are padded to the longest.
    std::string title = c.sections.size() == 1 ? "\x15-Only" : "\x15-One  ";
    // The title is centred in columns 23 to 64, with an odd blank going to its right: 6 characters
    // start at column 41, 7 characters at 23 + 35 / 2 = 40.
    std::size_t start = 23 + (42 - title.size()) / 2;
    top.replace(start - 1, title.size(), title);
  }
  EXPECT_EQ(result.screen.Text(1), top);

  // The indicator takes 14 columns, the key help 39, the output commands 19 and <Q>uit 8, which
  // makes 80.
  std::string bottom = " L:   23  13% \x18/\x19, PgUp/Dn,Hm,End, <F>ind, <R>epeat, " +
                       OutputCommands(c.outputPermission) + " <Q>uit ";
  EXPECT_EQ(result.screen.Text(25), bottom);
  EXPECT_EQ(RowAttrs(result.screen, 1), std::vector<Byte>(80, 0x4F));
  EXPECT_EQ(RowAttrs(result.screen, 25), std::vector<Byte>(80, 0x4F));
}

const std::vector<std::pair<LineNumber, std::string>> NoSection = {};
const std::vector<std::pair<LineNumber, std::string>> OneSection = {{3, "Only"}};
const std::vector<std::pair<LineNumber, std::string>> ThreeSections = {
    {3, "One"}, {100, "Two  "}, {150, "Three"}};

INSTANTIATE_TEST_SUITE_P(
    PermissionsAndSections, StatusRows,
    testing::Values(StatusCase{0, NoSection}, StatusCase{1, NoSection}, StatusCase{2, NoSection},
                    StatusCase{3, NoSection}, StatusCase{4, NoSection}, StatusCase{0, OneSection},
                    StatusCase{3, OneSection}, StatusCase{1, ThreeSections},
                    StatusCase{2, ThreeSections}, StatusCase{3, ThreeSections}),
    [](const auto& p) {
      // GoogleTest needs unique names, so a new case must bring a new pair of permission and
      // section count.
      return "Permission" + std::to_string(p.param.outputPermission) + "Sections" +
             std::to_string(p.param.sections.size());
    });

struct IndicatorCase {
  const char* name;
  int lines;
  std::vector<Word> keys;
  // Both status rows are counted, so 50 rows leave 48 for the module's lines.
  Byte rows;
  std::string bottomStart;  // columns 1 to 14 of the bottom row
};

// Names the case in test listings.
void PrintTo(const IndicatorCase& c, std::ostream* os) { *os << c.name; }

class PositionIndicator : public testing::TestWithParam<IndicatorCase> {};

TEST_P(PositionIndicator, ShowsTheLastLineOnTheScreenAndItsShare) {
  const IndicatorCase& c = GetParam();
  MachineConfig machine;
  machine.rows = c.rows;
  HeadlessResult result = RunOn(BuildModule(LinesModule(c.lines)), c.keys, machine);
  ASSERT_FALSE(result.exited);
  EXPECT_EQ(result.screen.Text(c.rows, 1, 14), c.bottomStart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PositionIndicator,
    testing::Values(
        IndicatorCase{"HalfRoundsUp", 184, {}, 25, " L:   23  13% "},
        // 57.5 and 14.5 exactly, which a quotient in binary fractions misses.
        IndicatorCase{"ExactHalfOf40RoundsUp", 40, {}, 25, " L:   23  58% "},
        IndicatorCase{"ExactHalfOf200RoundsUp", 200, Times(6, Down), 25, " L:   29  15% "},
        IndicatorCase{"AtTheEnd", 184, {End}, 25, " L:  184 100% "},
        IndicatorCase{"AfterOneLine", 184, {Down}, 25, " L:   24  13% "},
        IndicatorCase{"ShortManuscript", 10, {}, 25, " L:   10 100% "},
        IndicatorCase{"FiveDigits", 12345, {End}, 25, " L:12345 100% "},
        IndicatorCase{"FiftyRows", 184, {}, 50, " L:   48  26% "},
        IndicatorCase{"AfterAnIgnoredKey", 184, {Char('Z')}, 25, " L:   23  13% "}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SectionTitle, FollowsTheFirstLineOnTheScreen) {
  ModulePlan plan = LinesModule(60);
  plan.sections = {{3, "One"}, {10, "Two"}, {20, "Three"}};
  const EmbeddedContent& module = BuildModule(plan);
  struct Case {
    int downs;
    const char* title;
  } cases[] = {{0, "One  "}, {8, "One  "}, {9, "Two  "}, {18, "Two  "}, {19, "Three"}, {37, "Three"}};
  for (const Case& c : cases) {
    HeadlessResult result = RunOn(module, Keys({{Esc}, Times(c.downs, Down)}));
    ASSERT_FALSE(result.exited);
    EXPECT_EQ(result.screen.Text(1, 40, 46), std::string("\x15-") + c.title) << "TopLine " << c.downs + 1;
  }
}

// The two-character mark and 40 letters fill all 42 title columns, so the label's columns 23 to 30
// are covered. One section alone opens no menu, so no Esc is sent.
TEST(SectionTitle, CoversALongLabel) {
  ModulePlan plan = LinesModule(30);
  plan.label = std::string(30, 'L');
  plan.sections = {{1, std::string(40, 'T')}};
  HeadlessResult result = RunOn(BuildModule(plan), {});
  ASSERT_FALSE(result.exited);
  EXPECT_EQ(result.screen.Text(1, 1, 22), std::string(22, 'L'));
  EXPECT_EQ(result.screen.Text(1, 23, 64), "\x15-" + std::string(40, 'T'));
  EXPECT_EQ(result.screen.Text(1, 65, 80), " <I>nfo, <M>enu ");
}

}  // namespace
