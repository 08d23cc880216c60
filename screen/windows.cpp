// The stack of pop-up windows: each keeps the cells it covers and the cursor.
#include "screen/windows.h"

#include "platform/machine/memory.h"
#include "platform/runtime/runtime.h"
#include "screen/cursor.h"

FarPtr WindowStack[256];
Byte WindowDepth = 0;
Byte ShadowFg = 3, ShadowBg = 0;

namespace {

// Styles 5 to 9 ask for a shadow, which takes the column left of x1 and so needs x1 above 1.
bool HasShadow(Integer x1, FrameStyle style) {
  Byte s = Lo(Word(style));
  return s >= 5 && s <= 9 && x1 > 1;
}

Word SaveBufferBytes(const WindowRecord& w) {
  return Word((w.RectX2 - w.RectX1 + 1) * (w.RectY2 - w.RectY1 + 1) * 2);
}

WindowRecord& TopWindow() { return *FarAs<WindowRecord>(WindowStack[WindowDepth]); }

// The shadow lies left of the window and below it, each strip shifted by one cell. Characters are
// read back and rewritten in the shadow colours, so the covered text stays in place.
void CastShadow(Integer x1, Integer y1, Integer x2, Integer y2) {
  String cell;
  cell.SetLength(1);
  for (int row = y1 + 1; row <= y2 + 1; ++row) {
    cell[1] = CharAt(Byte(x1 - 1), Byte(row));
    PutText(Byte(x1 - 1), Byte(row), ShadowFg, ShadowBg, cell);
  }
  for (int column = x1; column <= x2 - 1; ++column) {
    cell[1] = CharAt(Byte(column), Byte(y2 + 1));
    PutText(Byte(column), Byte(y2 + 1), ShadowFg, ShadowBg, cell);
  }
}

}  // namespace

void PushWindowState(Integer x1, Integer y1, Integer x2, Integer y2, Byte, Byte, FrameStyle style) {
  bool shadow = HasShadow(x1, style);
  // The depth rises before the allocation because TopWindow indexes with it; entry 0 stays unused.
  ++WindowDepth;
  GetMem(WindowStack[WindowDepth], sizeof(WindowRecord));
  WindowRecord& w = TopWindow();

  // The saved rectangle takes in the shadow: corners 10,5 and 30,12 become 9,5 and 30,13.
  w.RectX1 = Byte(shadow ? x1 - 1 : x1);
  w.RectY1 = Byte(y1);
  w.RectX2 = Byte(x2);
  w.RectY2 = Byte(shadow ? y2 + 1 : y2);

  FarPtr cells;
  GetMem(cells, SaveBufferBytes(w));
  w.SavedCells = cells;
  SaveRect(w.RectX1, w.RectY1, w.RectX2, w.RectY2, cells);
  GetCursor(w.SavedCursorX, w.SavedCursorY, w.SavedCursorTop, w.SavedCursorBottom);
}

void OpenWindow(Integer x1, Integer y1, Integer x2, Integer y2, Byte fg, Byte bg, FrameStyle style) {
  bool shadow = HasShadow(x1, style);
  // The covered cells must be saved before DrawBox overwrites them.
  PushWindowState(x1, y1, x2, y2, fg, bg, style);
  DrawBox(x1, y1, x2, y2, fg, bg, shadow ? FrameStyle(style - 5) : style);
  if (shadow) CastShadow(x1, y1, x2, y2);
}

void CloseWindow() {
  if (WindowDepth == 0) return;
  WindowRecord& w = TopWindow();
  RestoreRect(w.RectX1, w.RectY1, w.RectX2, w.RectY2, w.SavedCells);
  SetCursorPos(w.SavedCursorX, w.SavedCursorY);
  SetCursorShape(w.SavedCursorTop, w.SavedCursorBottom);
  // The cell buffer goes first, since its pointer and size come from the record freed next.
  FreeMem(w.SavedCells, SaveBufferBytes(w));
  FreeMem(WindowStack[WindowDepth], sizeof(WindowRecord));
  --WindowDepth;
}

void WindowsInit() {
  ShadowBg = 0;
  ShadowFg = 3;
  // Reads VideoSeg, so DetectVideo has to run before this.
  CursorTopLine = VideoSeg == MonoVideoSegment ? 12 : 6;
}
