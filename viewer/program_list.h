#pragma once
// The program list and running a program.
#include "platform/machine/short_string.h"
#include "store/line_access.h"

enum class ProgramStep { Down, Up };

void SelectAndRunProgram();
bool IsProgramLine(LineNumber line);
// Moves the selected line one line within the lines on the screen, wrapping.
void StepProgramLine(ProgramStep direction, LineNumber& selectedLine);
// Takes the bar off the selected line and puts it on the next program line.
void MoveProgramBar(LineNumber& selectedLine, ProgramStep direction);
// The marker's text into the upper-cased program name (in lineText) and the argument text.
void ParseProgramMarker(String& lineText, ShortString<80>& argumentText);
void RunProgram(String& lineText);
