// Start-up on each adapter, mode and row count; the first screen by the number
// of sections; the screen given back at the end.
#include <gtest/gtest.h>

#include "core_harness.h"

namespace {

using namespace Key;

// The plan has no sections, so the viewer opens on the page and not in the menu.
const EmbeddedContent& LongModule() {
  ModulePlan plan;
  for (int n = 1; n <= 100; ++n) plan.lines.push_back("Line " + std::to_string(n));
  static const EmbeddedContent& module = BuildModule(plan);
  return module;
}

// The adapter, startMode and rows set up the machine; the fields after them are what the test
// expects to see.
struct AdapterCase {
  const char* name;
  AdapterProfile adapter;
  Byte startMode;
  Byte rows;
  Byte shownMode;
  Byte screenRows;
  bool blinkingWhileRunning;
  Byte cursorTop, cursorBottom;  // the normal cursor given back at the end
  Byte statusAttr;
};

// Names the case in test listings.
void PrintTo(const AdapterCase& c, std::ostream* os) { *os << c.name; }

class StartUp : public testing::TestWithParam<AdapterCase> {};

// Two runs on the same machine: an empty script leaves the program waiting for a key, which shows
// the screen in use, and Q ends it, which shows what is given back.
TEST_P(StartUp, SetsUpTheScreenAndGivesItBack) {
  const AdapterCase& c = GetParam();
  MachineConfig machine;
  machine.adapter = c.adapter;
  machine.startMode = c.startMode;
  machine.rows = c.rows;

  HeadlessResult running = RunOn(LongModule(), {}, machine);
  ASSERT_FALSE(running.exited);
  const ScreenSnapshot& s = running.screen;
  EXPECT_EQ(s.video.mode, c.shownMode);
  EXPECT_EQ(s.video.blinking, c.blinkingWhileRunning);
  EXPECT_TRUE(s.video.cursorHidden);
  EXPECT_EQ(s.Text(2, 1, 6), "Line 1");
  // A hundred lines: the last text row shows line R - 2, which is also its share.
  std::string lastLine = std::to_string(c.screenRows - 2);
  EXPECT_EQ(s.Text(c.screenRows - 1, 1, 7), "Line " + lastLine);
  EXPECT_EQ(s.Text(c.screenRows, 1, 14), " L:   " + lastLine + "  " + lastLine + "% ");
  EXPECT_EQ(s.Attr(1, c.screenRows), c.statusAttr);
  EXPECT_EQ(s.Attr(1, 1), c.statusAttr);

  HeadlessResult ended = RunOn(LongModule(), {Char('Q')}, machine);
  ASSERT_TRUE(ended.exited);
  EXPECT_EQ(ended.exitCode, 0);
  // Blinking is expected on at the end in every case, also where it was off while the viewer ran.
  EXPECT_TRUE(ended.screen.video.blinking);
  EXPECT_FALSE(ended.screen.video.cursorHidden);
  EXPECT_EQ(ended.screen.video.cursorTop, c.cursorTop);
  EXPECT_EQ(ended.screen.video.cursorBottom, c.cursorBottom);
  for (int row = 1; row <= c.screenRows; ++row) {
    EXPECT_EQ(ended.screen.Text(row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(RowAttrs(ended.screen, row), std::vector<Byte>(80, 0x07)) << "row " << row;
  }
}

// The monochrome adapter stays in mode 7, keeps blinking on and has reverse video (0x70) in its
// status rows. The colour cases expect mode 3 with blinking off. ModeAbove7 starts in 0x13, a
// graphics mode, and must still come up in text mode 3.
INSTANTIATE_TEST_SUITE_P(
    Adapters, StartUp,
    testing::Values(
        AdapterCase{"Mda", AdapterProfile::Mda, 7, 25, 7, 25, true, 12, 13, 0x70},
        AdapterCase{"Cga", AdapterProfile::Cga, 3, 25, 3, 25, false, 6, 7, 0x4F},
        AdapterCase{"Ega", AdapterProfile::Ega, 3, 25, 3, 25, false, 6, 7, 0x4F},
        AdapterCase{"Vga", AdapterProfile::Vga, 3, 25, 3, 25, false, 6, 7, 0x4F},
        AdapterCase{"ModeAbove7", AdapterProfile::Vga, 0x13, 25, 3, 25, false, 6, 7, 0x4F},
        AdapterCase{"Ega43Rows", AdapterProfile::Ega, 3, 43, 3, 43, false, 6, 7, 0x4F},
        AdapterCase{"Vga50Rows", AdapterProfile::Vga, 3, 50, 3, 50, false, 6, 7, 0x4F}),
    [](const auto& c) { return std::string(c.param.name); });

ModulePlan SectionsModule(int sectionCount) {
  ModulePlan plan;
  for (int n = 1; n <= 60; ++n) plan.lines.push_back("Line " + std::to_string(n));
  for (int i = 0; i < sectionCount; ++i) {
    plan.sections.push_back({LineNumber(3 + 10 * i), "Section " + std::to_string(i + 1)});
  }
  return plan;
}

TEST(FirstScreen, IsThePageWithAtMostOneSection) {
  for (int sections : {0, 1}) {
    HeadlessResult result = RunOn(BuildModule(SectionsModule(sections)), {});
    ASSERT_FALSE(result.exited);
    EXPECT_EQ(result.screen.Text(2, 1, 7), "Line 1 ") << sections;
    EXPECT_EQ(result.screen.Text(25, 1, 14), " L:   23  38% ") << sections;
  }
}

TEST(FirstScreen, IsTheSectionMenuWithTwoSectionsOrMore) {
  const EmbeddedContent& module = BuildModule(SectionsModule(2));
  HeadlessResult menu = RunOn(module, {});
  ASSERT_FALSE(menu.exited);
  bool titlesShown = false;
  for (int row = 1; row <= 25; ++row) {
    if (menu.screen.Text(row).find("Section 2") != std::string::npos) titlesShown = true;
    EXPECT_EQ(menu.screen.Text(row).find("Line 1 "), std::string::npos) << "row " << row;
  }
  EXPECT_TRUE(titlesShown);
  // Esc in the menu shows line 1 with the status rows.
  HeadlessResult page = RunOn(module, {Esc});
  ASSERT_FALSE(page.exited);
  EXPECT_EQ(page.screen.Text(2, 1, 7), "Line 1 ");
  EXPECT_EQ(page.screen.Text(25, 1, 14), " L:   23  38% ");
}

}  // namespace
