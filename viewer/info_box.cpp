// The information box: the module's information lines in a pop-up window
// that gives the page back untouched when it closes.
#include "viewer/info_box.h"

#include "platform/console/console.h"
#include "screen/input.h"
#include "screen/shapes.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "store/line_access.h"
#include "viewer/small_writers.h"

void ShowInfoBox() {
  Byte fg = 7, bg = 0;
  if (IsColourScreen()) {
    fg = 15;
    bg = 1;
  }
  OpenWindow(8, 6, 72, 20, fg, bg, 1);
  TextAttr = MakeAttr(fg, bg);
  const IndexRecord& record = Index();
  for (Byte i = 1; i <= record.InfoLineCount; ++i) {
    PutCentred(10, 70, Byte(7 + i), fg, bg, record.InfoLines[i - 1]);
  }
  GetKey();
  CloseWindow();
  UseNormalAttr();
}
