#pragma once
// The preparation of the section titles.
#include "platform/machine/short_string.h"

extern Byte SectionTitleWidth;

void TrimRight(ShortString<40>& s);
Byte LongestTitle();
void PadTitles();
