#pragma once
// The key loop, the scrolling commands and the quit prompt.
#include "platform/machine/types.h"

extern Byte CurrentKey;

void ViewerKeyLoop();
// One pass: a key, its command, the position indicator; false after Q.
bool ViewerKeyStep();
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
