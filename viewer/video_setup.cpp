// Puts the screen into the state the viewer draws in.
#include "platform/console/console.h"
#include "screen/cursor.h"
#include "viewer/start_up.h"

namespace {

constexpr Byte HighestTextMode = 7;
constexpr Word ColourText80 = 3;

}  // namespace

void VideoSetup() {
  // A child program may have left a graphics mode behind.
  if (GetVideoMode() > HighestTextMode) TextMode(ColourText80);
  ScreenRows = Byte(WindowBottom() - WindowTop() + 1);
  if (!IsColourScreen()) AdapterClass = 1;
  else if (!HasEgaOrVga()) AdapterClass = 2;
  else AdapterClass = 3;
  BlinkOff(AdapterClass);
  HideCursor();
}
