#pragma once
// Cursor position and shape.
#include "platform/machine/types.h"

extern Byte CursorTopLine;

void MoveCursor(Byte x, Byte y);
Byte CursorX();
Byte CursorY();
void GetCursor(Byte& x, Byte& y, Byte& top, Byte& bottom);
void SetCursorPos(Byte x, Byte y);
void SetCursorShape(Byte top, Byte bottom);
void NormalCursor();
void HideCursor();
