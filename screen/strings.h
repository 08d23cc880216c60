#pragma once
// String fill and pattern search.
#include "platform/machine/short_string.h"
#include "platform/machine/types.h"

String FillString(Byte ch, Byte n);
Integer FindText(const String& pattern, const String& text);
