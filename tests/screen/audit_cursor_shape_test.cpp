// The shape GetCursor reports keeps only the low four bits of each scan line,
// whatever high bits the BIOS hands back.
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "screen/cursor.h"
#include "tests/support/screen_machine.h"

namespace {

TEST(GetCursor, KeepsTheLowFourBitsOfBothLines) {
  struct Case { Byte setTop, setBottom, top, bottom; };
  const Case cases[] = {
      {0x06, 0x07, 0x06, 0x07},  // nothing to drop
      {0x16, 0x07, 0x06, 0x07},  // bit 4 of the top line
      {0x3F, 0x1F, 0x0F, 0x0F},  // every high bit the BIOS keeps
      {0xE0, 0xF7, 0x00, 0x07},  // bits 5 to 7 of both lines
      {0x2C, 0x4D, 0x0C, 0x0D},
  };
  StartScreenMachine(AdapterProfile::Vga);
  for (const Case& c : cases) {
    SetCursorShape(c.setTop, c.setBottom);
    Byte x, y, top, bottom;
    GetCursor(x, y, top, bottom);
    EXPECT_EQ(top, c.top) << "set " << int(c.setTop) << "," << int(c.setBottom);
    EXPECT_EQ(bottom, c.bottom) << "set " << int(c.setTop) << "," << int(c.setBottom);
  }
}

}  // namespace
