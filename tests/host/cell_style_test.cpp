#include "host/terminal/cell_style.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Case {
  Byte attribute;
  bool monochrome, blinking;
  CellStyle style;
};
// "Mono87Blinking": the adapter, the attribute in hex and the blink setting.
std::string NameOf(const Case& c) {
  char name[24];
  std::snprintf(name, sizeof name, "%s%02X%s", c.monochrome ? "Mono" : "Colour", c.attribute,
                c.blinking ? "Blinking" : "");
  return name;
}
void PrintTo(const Case& c, std::ostream* os) { *os << NameOf(c); }

class CellStyles : public testing::TestWithParam<Case> {};

TEST_P(CellStyles, FollowTheAdapter) {
  const Case& c = GetParam();
  EXPECT_EQ(StyleOfAttribute(c.attribute, c.monochrome, c.blinking), c.style)
      << std::hex << int(c.attribute) << " mono " << c.monochrome << " blink " << c.blinking;
}

// With blinking on, bit 7 is taken out of the background: 0xC7 gives background 12 with it off,
// but 4 plus the blink flag with it on. Monochrome does not read the low nibble as a colour: 0x01
// gives 7 with the last flag set, and bit 3 in 0x09 raises that 7 to 15.
const Case Cases[] = {
    // colour: low nibble foreground, high nibble background
    {0x1E, false, false, {14, 1, false, false}},
    {0x1E, false, true, {14, 1, false, false}},
    // bit 7: bright background while blinking is off, blinking while it is on
    {0xC7, false, false, {7, 12, false, false}},
    {0xC7, false, true, {7, 4, true, false}},
    // monochrome
    {0x07, true, true, {7, 0, false, false}},
    {0x0F, true, true, {15, 0, false, false}},
    {0x01, true, true, {7, 0, false, true}},
    {0x09, true, true, {15, 0, false, true}},
    {0x70, true, true, {0, 7, false, false}},
    {0x00, true, true, {0, 0, false, false}},
    {0x87, true, true, {7, 0, true, false}},
    {0xF0, true, false, {0, 15, false, false}},
};

INSTANTIATE_TEST_SUITE_P(Attributes, CellStyles, testing::ValuesIn(Cases),
                         [](const auto& p) { return NameOf(p.param); });

}  // namespace
