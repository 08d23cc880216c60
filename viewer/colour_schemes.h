/*
 * ApplyColourScheme fills the first three attributes together; SetPromptAttr sets PromptAttr
 * separately.
 */
#pragma once
// The 19 colour schemes.
#include "screen/video.h"

extern CellAttr NormalTextAttr;
extern CellAttr HighlightTextAttr;
extern CellAttr StatusAttr;
extern CellAttr PromptAttr;

void ApplyColourScheme(Byte scheme);
void SetPromptAttr();
