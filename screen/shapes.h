#pragma once
// Rectangles, frames and centred text.
#include "platform/machine/short_string.h"
#include "platform/machine/types.h"

using FrameStyle = Integer;

void PaintRect(Byte x1, Byte y1, Byte x2, Byte y2, Byte fg, Byte bg);
ShortString<80> RepeatChar(Byte n, Byte ch);
void BlankRect(Integer x1, Integer y1, Integer x2, Integer y2, Byte fg, Byte bg);
void DrawFrame(Integer x1, Integer y1, Integer x2, Integer y2, Byte fg, Byte bg, FrameStyle style);
void DrawBox(Integer x1, Integer y1, Integer x2, Integer y2, Byte fg, Byte bg, FrameStyle style);
void PutCentred(Byte left, Byte right, Byte y, Byte fg, Byte bg, const String& s);
