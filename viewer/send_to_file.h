#pragma once
// Send to file.
#include "platform/machine/short_string.h"
#include "store/line_access.h"

extern ShortString<80> LastSendFileName;
constexpr Word SendFileBufferSize = 1024;
extern Byte SendFileBuffer[SendFileBufferSize];

void SendToFile();

// The steps of SendToFile, each in its own file.
// The overwrite question for a file that exists; false for Esc or N.
bool ConfirmOverwrite();
// The file's form of a line's text: highlight codes as "<" and ">", a form
// feed as a blank, the page mark "~" left out.
String SendFileLine(const String& text);
