#pragma once
// The selection bar of the program list.
#include "store/line_access.h"

enum class ProgramStep { Down, Up };

// Moves the selected line one line within the lines on the screen, wrapping.
void StepProgramLine(ProgramStep direction, LineNumber& selectedLine);
// Takes the bar off the selected line and puts it on the next program line.
void MoveProgramBar(LineNumber& selectedLine, ProgramStep direction);
