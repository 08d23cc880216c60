// The three cell writers. They never clip: past column 80 the next row follows,
// past the last row the video memory beyond the visible screen.
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "screen/video.h"
#include "screen/video_access.h"

// Each cell is two bytes, character then attribute, so the pointer moves by 2. An empty string
// writes nothing.
void PutAttrStr(Byte x, Byte y, CellAttr attr, const String& s) {
  Byte* cell = HostAddress(CellAddress(x, y));
  for (int i = 1; i <= s.Length(); ++i, cell += 2) {
    Byte ch = s[i];
    if (SnowCheck) {
      // WaitForRetrace returns with interrupts off; both bytes go out before they are enabled
      // again.
      WaitForRetrace();
      cell[0] = ch;
      cell[1] = attr;
      EnableInterrupts();
    } else {
      cell[0] = ch;
      cell[1] = attr;
    }
  }
}

void PutChars(Byte x, Byte y, const String& s) {
  Byte* cell = HostAddress(CellAddress(x, y));
  for (int i = 1; i <= s.Length(); ++i, cell += 2) {
    Byte ch = s[i];
    if (SnowCheck) {
      WaitForRetrace();
      cell[0] = ch;
      EnableInterrupts();
    } else {
      cell[0] = ch;
    }
  }
}

void SetAttrs(Byte x, Byte y, CellAttr attr, Word count) {
  // The + 1 starts at the attribute byte, so stepping by 2 leaves the characters alone.
  Byte* cell = HostAddress(CellAddress(x, y)) + 1;
  for (Word i = 0; i < count; ++i, cell += 2) {
    if (SnowCheck) {
      WaitForRetrace();
      *cell = attr;
      EnableInterrupts();
    } else {
      *cell = attr;
    }
  }
}

void PutText(Byte x, Byte y, Byte fg, Byte bg, const String& s) {
  // The cut bounds the length, not the column: 80 characters from x = 41 still run 40 cells into
  // the next row.
  PutAttrStr(x, y, MakeAttr(fg, bg), String(s.View().substr(0, 80)));
}
