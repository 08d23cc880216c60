#pragma once
// The key loop, the scrolling commands and the quit prompt.
#include "platform/types.h"

extern Byte CurrentKey;

void ViewerKeyLoop();
void LineDown();
void TabLeft();
void TabRight();
