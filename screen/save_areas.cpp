// Screen rectangles copied into buffers and back, fills and single-cell reads.
#include "platform/machine/memory.h"
#include "screen/shapes.h"
#include "screen/video_access.h"
#include "screen/windows.h"

void CopyFromScreen(FarPtr src, FarPtr dst, Word count) {
  CopyWordsFromVideo(HostAddress(src), HostAddress(dst), count);
}

void CopyToScreen(FarPtr src, FarPtr dst, Word count) {
  CopyWordsToVideo(HostAddress(src), HostAddress(dst), count);
}

void SaveRect(Byte x1, Byte y1, Byte x2, Byte y2, FarPtr buf) {
  Byte width = Byte(x2 - x1 + 1);
  for (int row = y1; row <= y2; ++row)
    CopyFromScreen(CellAddress(x1, Byte(row)), Offset(buf, Word(width * 2 * (row - y1))), width);
}

void RestoreRect(Byte x1, Byte y1, Byte x2, Byte y2, FarPtr buf) {
  Byte width = Byte(x2 - x1 + 1);
  for (int row = y1; row <= y2; ++row)
    CopyToScreen(Offset(buf, Word(width * 2 * (row - y1))), CellAddress(x1, Byte(row)), width);
}

void FillRect(Byte x1, Byte y1, Byte x2, Byte y2, Byte fg, Byte bg, Byte ch) {
  PaintRect(x1, y1, x2, y2, fg, bg);
  String row = RepeatChar(Byte(x2 - x1 + 1), ch);
  for (int y = y1; y <= y2; ++y) PutChars(x1, Byte(y), row);
}

void ReadCell(Byte x, Byte y, CellAttr& attr, Byte& ch) {
  // A one-cell save of (x, y), into a buffer of our own rather than the heap.
  ScreenCell cell;
  CopyWordsFromVideo(HostAddress(CellAddress(x, y)), &cell.character, 1);
  attr = cell.attr;
  ch = cell.character;
}

Byte CharAt(Byte x, Byte y) {
  CellAttr attr;
  Byte ch;
  ReadCell(x, y, attr, ch);
  return ch;
}
