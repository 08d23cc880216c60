#pragma once
// Video detection and the direct cell writers.
#include "platform/machine/short_string.h"
#include "platform/machine/types.h"

using CellAttr = Byte;

struct ScreenCell {
  Byte character;
  CellAttr attr;
};
// ReadCell copies one video word straight over this struct, so it must have no padding.
static_assert(sizeof(ScreenCell) == 2 && alignof(ScreenCell) == 1);

extern Word VideoSeg;
extern Byte SnowCheck;

void ScreenInit();
void DetectVideo();
Byte GetVideoMode();
bool HasEgaOrVga();
bool IsColourScreen();
CellAttr MakeAttr(Byte fg, Byte bg);
FarPtr CellAddress(Byte x, Byte y);
void PutAttrStr(Byte x, Byte y, CellAttr attr, const String& s);
void PutChars(Byte x, Byte y, const String& s);
void SetAttrs(Byte x, Byte y, CellAttr attr, Word count);
void PutText(Byte x, Byte y, Byte fg, Byte bg, const String& s);
