// The section menu's colours by MenuColourScheme and screen.
#include <gtest/gtest.h>

#include <string>

#include "menu_modules.h"
#include "prompts_in_process.h"
#include "store/line_access.h"

namespace {

// itemAttr is expected of the fill, the frame and the footer as well as of the items outside the
// bar. rampAttr belongs to the banner cells beside the text.
struct ColourCase {
  const char* name;
  Byte menuColourScheme;
  AdapterProfile adapter;
  Byte itemAttr, selectedAttr, bannerTextAttr, rampAttr;
};

void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class MenuColours : public testing::TestWithParam<ColourCase> {};

TEST_P(MenuColours, FollowTheSchemeAndTheScreen) {
  const ColourCase& c = GetParam();
  // A single banner line of six characters leaves 74 columns, 37 on each side, which puts its text
  // at column 38 of row 2.
  const EmbeddedContent& module = WithRecord(BuildModule(SectionModule(8, 10)), [&](IndexRecord& r) {
    r.MenuColourScheme = c.menuColourScheme;
    r.BannerLineCount = 1;
    r.BannerLines[0] = "Banner";
  });
  MachineConfig machine;
  machine.adapter = c.adapter;
  // The bar moved to item 2 and back, so both colours have been redrawn once.
  const ScreenSnapshot s = RunOn(module, {Key::Down, Key::Up}, machine).screen;
  EXPECT_EQ(s.Attr(36, 10), c.selectedAttr);  // item 1
  EXPECT_EQ(s.Attr(36, 11), c.itemAttr);      // item 2
  EXPECT_EQ(s.Attr(40, 20), c.itemAttr);      // the fill
  EXPECT_EQ(s.Attr(1, 25), c.itemAttr);       // the frame
  EXPECT_EQ(s.Attr(7, 25), c.itemAttr);       // the footer
  EXPECT_EQ(s.Attr(38, 2), c.bannerTextAttr);  // "Banner" from column 38
  EXPECT_EQ(s.Attr(1, 2), c.rampAttr);
  EXPECT_EQ(s.Attr(40, 1), c.rampAttr);
}

// On colour screens the schemes 0 and 5 must give the same four values as scheme 1. On a
// monochrome screen 2 and 5 give one common set, so the scheme makes no difference between them
// there.
INSTANTIATE_TEST_SUITE_P(
    Schemes, MenuColours,
    testing::Values(ColourCase{"Scheme1", 1, AdapterProfile::Vga, 0x1F, 0x30, 0x1E, 0x1F},
                    ColourCase{"Scheme2", 2, AdapterProfile::Vga, 0x07, 0x30, 0x0E, 0x07},
                    ColourCase{"Scheme3", 3, AdapterProfile::Vga, 0x4F, 0x70, 0x4E, 0x4F},
                    ColourCase{"Scheme0ActsAs1", 0, AdapterProfile::Vga, 0x1F, 0x30, 0x1E, 0x1F},
                    ColourCase{"Scheme5ActsAs1", 5, AdapterProfile::Vga, 0x1F, 0x30, 0x1E, 0x1F},
                    ColourCase{"CgaScheme3", 3, AdapterProfile::Cga, 0x4F, 0x70, 0x4E, 0x4F},
                    ColourCase{"MonochromeScheme2", 2, AdapterProfile::Mda, 0x0F, 0x70, 0x0E, 0x07},
                    ColourCase{"MonochromeScheme5", 5, AdapterProfile::Mda, 0x0F, 0x70, 0x0E, 0x07}),
    [](const auto& param) { return std::string(param.param.name); });

// The replacement is written into the record in memory, on colour screens only.
TEST(MenuColours, OutOfRangeSchemeBecomes1InTheRecord) {
  // The last case is the counterpart: the monochrome screen leaves the 5 in the record. Scheme 3
  // is in range and stays as it is.
  struct {
    Byte scheme;
    AdapterProfile adapter;
    Byte after;
  } cases[] = {{0, AdapterProfile::Vga, 1}, {5, AdapterProfile::Vga, 1}, {3, AdapterProfile::Vga, 3},
               {5, AdapterProfile::Mda, 5}};
  for (const auto& c : cases) {
    const EmbeddedContent& module = WithRecord(BuildModule(SectionModule(8, 10)),
                                               [&](IndexRecord& r) { r.MenuColourScheme = c.scheme; });
    MachineConfig machine;
    machine.adapter = c.adapter;
    // The viewer is started through StartViewerHere rather than RunOn, because the check needs the
    // record that Index() gives afterwards and not the screen. The opening menu has been shown by
    // the time Esc leaves it.
    StartViewerHere(module, {Key::Esc}, machine);
    EXPECT_EQ(Index().MenuColourScheme, c.after) << int(c.scheme);
  }
}

}  // namespace
