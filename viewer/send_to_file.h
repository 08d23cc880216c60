#pragma once
// Send to file.
#include "platform/short_string.h"

extern ShortString<80> LastSendFileName;

void SendToFile();
