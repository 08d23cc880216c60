#pragma once
// The expansion of one line's bytes into its plain text, apart from the choice of
// the line, so that it can also be run over a table of one's own.
#include "platform/machine/short_string.h"
#include "platform/machine/types.h"
#include "store/content_format.h"

// Appends the bytes from position up to the carriage return to text: a tab as 8
// blanks, a text code (when expandTextCodes) as its entry of table, highlight
// codes only when keepHighlightCodes, every other byte unchanged; whatever would
// go beyond 255 characters is dropped.
void ExpandLineBytes(const Byte* position, bool expandTextCodes, bool keepHighlightCodes,
                     const TextCodeEntry* table, String& text);
