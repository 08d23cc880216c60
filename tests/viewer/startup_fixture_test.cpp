// The store's fixture module as the viewer shows it: the menu first (three
// sections), then line 1 after Esc, with the prefixes hidden and the
// highlights, tabs and glyphs drawn.
#include <gtest/gtest.h>

#include "core_harness.h"
#include "tests/support/fixture_modules.h"

namespace {

std::string Row(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST(FixtureModule, OpensInTheMenuAndShowsLineOneAfterEsc) {
  HeadlessResult menu = RunOn(FixtureModule(), {});
  ASSERT_FALSE(menu.exited);
  EXPECT_NE(menu.screen.Text(25).find("Esc to cancel"), std::string::npos);

  HeadlessResult page = RunOn(FixtureModule(), {Key::Esc});
  ASSERT_FALSE(page.exited);
  const ScreenSnapshot& s = page.screen;
  EXPECT_EQ(s.Text(1, 1, 14), "Fixture module");
  EXPECT_EQ(s.Text(1, 65, 80), " <I>nfo, <M>enu ");
  EXPECT_EQ(s.Text(2), Row(""));
  EXPECT_EQ(s.Text(3), Row(""));  // the page mark before the first section
  EXPECT_EQ(s.Text(4), Row("Getting started with the command line"));
  EXPECT_EQ(s.Text(5), Row("The DIR command lists the files in the current directory."));
  for (int col = 1; col <= 10; ++col) {
    EXPECT_EQ(s.Attr(col, 5), col >= 5 && col <= 7 ? 0x0E : 0x0F) << "column " << col;
  }
  EXPECT_EQ(s.Text(6), Row("        A tab opens this line, and        another stands in it."));
  EXPECT_EQ(s.Text(10), Row("A form feed stands in this line."));
  EXPECT_EQ(s.Text(11), Row("Glyphs \xB0\xB1\xB2\xDB and \x82 make this line raw."));
  EXPECT_EQ(s.Text(17), Row("Press X to list the directory in wide form."));
  EXPECT_EQ(s.Text(19), Row("This line is shown on the screen only."));
}

}  // namespace
