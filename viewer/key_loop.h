#pragma once
// The key loop, the colour step and the quit prompt.
#include "platform/machine/types.h"

extern Byte CurrentKey;

void ViewerKeyLoop();
// One pass: a key, its command, the position indicator; false after Q.
bool ViewerKeyStep();
void ColourStep();
void QuitPrompt();
