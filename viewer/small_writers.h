#pragma once
// Small writers shared by the viewer's commands.
#include "platform/machine/short_string.h"
#include "screen/video.h"

void WriteCentred(Byte left, Byte right, Byte row, CellAttr attr, const String& text);
void WriteAtCursor(const String& text);
void ClearStatusRow();
void UseNormalAttr();
String NumberText(Word value, Integer width);
