#pragma once
// The program list and running a program.
#include "platform/short_string.h"
#include "store/line_access.h"

void SelectAndRunProgram();
bool IsProgramLine(LineNumber line);
void RunProgram(String& lineText);
