#pragma once
// Questions and messages on the bottom row.
#include "platform/machine/short_string.h"
#include "store/line_access.h"

extern LineNumber RangeFirstLine;
extern LineNumber RangeLastLine;
extern Byte LastPromptKey;
extern Byte PromptKey;
extern Byte LastIoFailed;

String InputLine(const String& prompt, const String& defaultText);
void AskYesNo(const String& prompt, bool& answer);
void ShowMessageWaitEsc(const String& message);
void CheckIoError();
