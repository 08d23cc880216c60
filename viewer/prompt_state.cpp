// The variables through which the bottom-row questions hand their answers on.
#include "viewer/prompts.h"

LineNumber RangeFirstLine = 0;
LineNumber RangeLastLine = 0;
Byte LastPromptKey = 0;
Byte PromptKey = 0;
Byte LastIoFailed = 0;
