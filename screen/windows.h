#pragma once
// Screen save areas and pop-up windows.
#include "platform/machine/types.h"
#include "screen/shapes.h"
#include "screen/video.h"

struct WindowRecord {
  LeFarPtr SavedCells;
  Byte RectX1, RectY1, RectX2, RectY2;
  Byte SavedCursorX, SavedCursorY, SavedCursorTop, SavedCursorBottom;
};
static_assert(sizeof(WindowRecord) == 12 && alignof(WindowRecord) == 1);

// Entries 1 to WindowDepth. Callers keep to 10 windows and OpenWindow does not
// test the depth, so the stack has room for every depth the byte can count.
extern FarPtr WindowStack[256];
extern Byte WindowDepth;
extern Byte ShadowFg, ShadowBg;

void SaveRect(Byte x1, Byte y1, Byte x2, Byte y2, FarPtr buf);
void RestoreRect(Byte x1, Byte y1, Byte x2, Byte y2, FarPtr buf);
void CopyFromScreen(FarPtr src, FarPtr dst, Word count);
void CopyToScreen(FarPtr src, FarPtr dst, Word count);
void FillRect(Byte x1, Byte y1, Byte x2, Byte y2, Byte fg, Byte bg, Byte ch);
void ReadCell(Byte x, Byte y, CellAttr& attr, Byte& ch);
Byte CharAt(Byte x, Byte y);
void OpenWindow(Integer x1, Integer y1, Integer x2, Integer y2, Byte fg, Byte bg, FrameStyle style);
void PushWindowState(Integer x1, Integer y1, Integer x2, Integer y2, Byte fg, Byte bg, FrameStyle style);
void CloseWindow();
void WindowsInit();
