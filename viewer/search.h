#pragma once
// Search and repeat search.
#include "platform/machine/short_string.h"
#include "screen/video.h"
#include "store/line_access.h"

extern ShortString<80> SearchText;
extern ShortString<80> SearchTextUpper;
extern Byte GlobalSearch;
extern LineNumber SearchLine;
extern LineNumber NextSearchLine;
extern Byte RepeatSearchMode;
extern Byte EnterRepeatsSearch;
extern CellAttr SearchHitAttr;
extern String LineBuffer;

void FindInManuscript();
