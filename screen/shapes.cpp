/*
 * Builds rectangles, frames, boxes and centred text on the cell writers, with inclusive 1-based
 * corners. DrawBox blanks its area with BlankRect, then has DrawFrame draw one column in from each
 * side; both get their runs from RepeatChar. PaintRect changes attributes and leaves the
 * characters alone.
 */
#include "screen/shapes.h"

#include "screen/video.h"

namespace {

struct FrameChars {
  Byte topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

FrameChars FrameCharsOf(FrameStyle style) {
  switch (style) {
    case 0: return {0x20, 0x20, 0x20, 0x20, 0x20, 0x20};
    case 1: return {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
    case 2: return {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
    case 3: return {0xD6, 0xB7, 0xD3, 0xBD, 0xC4, 0xBA};
    case 4: return {0xD5, 0xB8, 0xD4, 0xBE, 0xCD, 0xB3};
    // Other styles supply their low byte as the character for all six parts, so style 2Ah frames
    // with asterisks.
    default: {
      Byte c = Lo(Word(style));
      return {c, c, c, c, c, c};
    }
  }
}

String OneChar(Byte ch) {
  String s;
  s.Append(ch);
  return s;
}

}  // namespace

void PaintRect(Byte x1, Byte y1, Byte x2, Byte y2, Byte fg, Byte bg) {
  CellAttr attr = MakeAttr(fg, bg);
  Byte width = Byte(x2 - x1 + 1);
  for (int row = y1; row <= y2; ++row) SetAttrs(x1, Byte(row), attr, width);
}

ShortString<80> RepeatChar(Byte n, Byte ch) {
  ShortString<80> s;
  // A count above 80 gives one character, not a full row; BlankRect limits x2 to 80 before it
  // calls.
  if (n > 80) n = 1;
  for (Byte i = 0; i < n; ++i) s.Append(ch);
  return s;
}

void BlankRect(Integer x1, Integer y1, Integer x2, Integer y2, Byte fg, Byte bg) {
  if (x2 > 80) x2 = 80;
  CellAttr attr = MakeAttr(fg, bg);
  ShortString<80> blanks = RepeatChar(Byte(x2 - x1 + 1), ' ');
  for (int row = y1; row <= y2; ++row) PutAttrStr(Byte(x1), Byte(row), attr, blanks);
}

void DrawFrame(Integer x1, Integer y1, Integer x2, Integer y2, Byte fg, Byte bg, FrameStyle style) {
  FrameChars f = FrameCharsOf(style);
  CellAttr attr = MakeAttr(fg, bg);
  // The corners take two columns: from 10 to 20 the edge is 9 characters, in columns 11 to 19.
  ShortString<80> edge = RepeatChar(Byte(x2 - x1 - 1), f.horizontal);

  PutAttrStr(Byte(x1), Byte(y1), attr, OneChar(f.topLeft));
  PutAttrStr(Byte(x1 + 1), Byte(y1), attr, edge);
  PutAttrStr(Byte(x2), Byte(y1), attr, OneChar(f.topRight));

  for (int row = y1 + 1; row <= y2 - 1; ++row) {
    PutAttrStr(Byte(x1), Byte(row), attr, OneChar(f.vertical));
    PutAttrStr(Byte(x2), Byte(row), attr, OneChar(f.vertical));
  }

  PutAttrStr(Byte(x1), Byte(y2), attr, OneChar(f.bottomLeft));
  PutAttrStr(Byte(x1 + 1), Byte(y2), attr, edge);
  PutAttrStr(Byte(x2), Byte(y2), attr, OneChar(f.bottomRight));
}

void DrawBox(Integer x1, Integer y1, Integer x2, Integer y2, Byte fg, Byte bg, FrameStyle style) {
  BlankRect(x1, y1, x2, y2, fg, bg);
  DrawFrame(Integer(x1 + 1), y1, Integer(x2 - 1), y2, fg, bg, style);
}

void PutCentred(Byte left, Byte right, Byte y, Byte fg, Byte bg, const String& s) {
  String t(s.View().substr(0, 80));
  Integer width = Integer(right - left + 1);
  Byte column = left;
  // An odd spare column goes to the right: 5 characters between 1 and 10 start at column 3. Text
  // that fills or exceeds the width starts at left.
  if (t.Length() < width) column = Byte(left + (width - t.Length()) / 2);
  PutText(column, y, fg, bg, t);
}
