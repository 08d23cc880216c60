#pragma once
// One character of a line sent to the printer.
#include "store/line_access.h"

void PrintChar(Byte c, LineNumber line);
