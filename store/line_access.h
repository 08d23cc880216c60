#pragma once
// Line access: the record and bank pointers, the line count, the bank choice and
// the expansion of a line into its plain text.
#include "platform/machine/short_string.h"
#include "platform/machine/types.h"
#include "store/content_format.h"

using LineNumber = Word;

extern FarPtr IndexPtr;
extern FarPtr BankPtr;
extern Word TotalLines;
extern Byte CurrentLineRaw;

// Where start-up placed the blocks (the viewer's emulated memory).
extern FarPtr IndexRecordAddress;
extern FarPtr TextBank1Address;
extern FarPtr TextBank2Address;

IndexRecord& Index();  // the record IndexPtr points at

LineNumber SelectBank(LineNumber line);
void LineText(LineNumber line, String& text, bool keepHighlightCodes);
