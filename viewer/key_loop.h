#pragma once
// The key loop, the scrolling commands and the quit prompt.
#include "platform/types.h"

extern Byte CurrentKey;

void ViewerKeyLoop();
void LineDown();
void TabLeft();
void TabRight();

// The other commands of the key tables.
void LineUp();
void ColumnLeft();
void ColumnRight();
void PageDown();
void PageUp();
void GoToStart();
void GoToEnd();
void ColourStep();
void QuitPrompt();
