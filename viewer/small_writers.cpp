// Small writers shared by the viewer's commands.
#include "viewer/small_writers.h"

#include "platform/console/console.h"
#include "platform/runtime/runtime.h"
#include "screen/cursor.h"
#include "screen/strings.h"
#include "viewer/colour_schemes.h"
#include "viewer/start_up.h"

// Puts short texts on the screen, centred in a column range or at the cursor, and supplies the
// normal attribute, a blank bottom row and number texts.
void WriteCentred(Byte left, Byte right, Byte row, CellAttr attr, const String& text) {
  Integer width = Integer(right - left + 1);
  Integer n = text.Length();
  // A text as wide as the range or wider starts at left; in columns 23 to 64, ten characters start
  // at 39.
  Integer start = n >= width ? left : Integer(left + (width - n) / 2);
  PutAttrStr(Byte(start), row, attr, text);
}

void WriteAtCursor(const String& text) {
  Byte x = CursorX();
  Byte y = CursorY();
  PutAttrStr(x, y, TextAttr, text);
  // A text reaching column 80 leaves the cursor unmoved: from column 75, five characters move it
  // to 80, six do not.
  if (x + text.Length() <= 80) MoveCursor(Byte(x + text.Length()), y);
}

void ClearStatusRow() { PutAttrStr(1, ScreenRows, NormalTextAttr, FillString(' ', 80)); }

void UseNormalAttr() { TextAttr = NormalTextAttr; }

String NumberText(Word value, Integer width) { return NumberString(value, width); }
