#pragma once
// The program marker of a program line.
#include "platform/machine/short_string.h"

// The marker's text into the upper-cased program name (in lineText) and the argument text.
void ParseProgramMarker(String& lineText, ShortString<80>& argumentText);
