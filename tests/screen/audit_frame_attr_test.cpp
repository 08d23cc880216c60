// A whole-screen frame colours its top edge as well as the other three.
#include <gtest/gtest.h>

#include "host/headless.h"
#include "screen/shapes.h"
#include "tests/support/screen_machine.h"

namespace {

TEST(DrawFrame, ColoursTheWholeTopEdge) {
  StartScreenMachine(AdapterProfile::Vga, 25);
  FillScreenWithPattern(25);
  DrawFrame(1, 1, 80, 25, 15, 1, 1);
  ScreenSnapshot s = TakeScreenSnapshot();
  for (int x = 1; x <= 80; ++x) {
    EXPECT_EQ(s.Attr(x, 1), 0x1F) << "column " << x;
  }
}

}  // namespace
