#pragma once
// The two status rows, the position indicator and the viewer's small writers.
#include "platform/machine/short_string.h"
#include "screen/video.h"

void DrawStatusRows();
void UpdatePositionIndicator();
void WriteCentred(Byte left, Byte right, Byte row, CellAttr attr, const String& text);
void WriteAtCursor(const String& text);
void ClearStatusRow();
void UseNormalAttr();
String NumberText(Word value, Integer width);
