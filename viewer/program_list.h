#pragma once
// The program list and running a program.
#include "store/line_access.h"

void SelectAndRunProgram();
bool IsProgramLine(LineNumber line);
