#pragma once
// The manuscript on the text rows.
#include "screen/video.h"
#include "store/line_access.h"

extern CellAttr DrawAttr;

void DrawTextRow(LineNumber line, Byte row);
void DrawTextArea();
void ScrollText(bool towardsStart);
