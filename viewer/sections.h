#pragma once
// Section ranges and the preparation of the section titles.
#include "platform/machine/short_string.h"
#include "store/line_access.h"

extern Byte SectionTitleWidth;

LineNumber SectionStart();
LineNumber SectionEnd();
void TrimRight(ShortString<40>& s);
Byte LongestTitle();
void PadTitles();
