// Output at the console cursor, straight into video memory, wrapping and
// scrolling inside the window.
#include "platform/console/console.h"
#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/machine/ports.h"
#include "platform/console/console_internal.h"

namespace {

// On a colour adapter without EGA or VGA a write outside the retrace shows as
// snow: wait for the end of one horizontal retrace and the start of the next.
void WaitForRetrace() {
  while (PortIn(CgaStatusPort) & 0x01) {
  }
  while (!(PortIn(CgaStatusPort) & 0x01)) {
  }
}

void PutCell(CursorPosition at, Byte c) {
  Byte* cell = HostAddress(Ptr(Screen.videoSegment, Word((at.row * Screen.columns + at.column) * 2)));
  if (CheckSnow) {
    DisableInterrupts();
    WaitForRetrace();
    cell[0] = c;
    cell[1] = TextAttr;
    EnableInterrupts();
  } else {
    cell[0] = c;
    cell[1] = TextAttr;
  }
}

void NextRow(CursorPosition& at) {
  if (at.row < Win.bottom) {
    ++at.row;
    return;
  }
  ScrollRectangle(true, 1, Win.left, Win.top, Win.right, Win.bottom);
}

}  // namespace

void ConsoleWrite(std::string_view text) {
  CursorPosition at = BiosCursor();
  for (char ch : text) {
    Byte c = Byte(ch);
    switch (c) {
      case 0x07:
        if (Host().console != nullptr) Host().console->Beep();
        break;
      case 0x08:
        if (at.column > Win.left) --at.column;
        break;
      case 0x0A:
        NextRow(at);
        break;
      case 0x0D:
        at.column = Win.left;
        break;
      default:
        PutCell(at, c);
        if (at.column < Win.right) {
          ++at.column;
        } else {
          at.column = Win.left;
          NextRow(at);
        }
    }
  }
  SetBiosCursor(at);
}
