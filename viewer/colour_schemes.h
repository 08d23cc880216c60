#pragma once
// The 19 colour schemes and the command-line argument.
#include "screen/video.h"

extern CellAttr NormalTextAttr;
extern CellAttr HighlightTextAttr;
extern CellAttr StatusAttr;
extern CellAttr PromptAttr;

void ApplyColourScheme(Byte scheme);
void SetPromptAttr();
void ColourStartup();
