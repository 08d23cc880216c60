#pragma once
// The program's entry point and the units it starts.
#include <span>

#include "platform/process/process.h"

void MainProgram();
// The executable's load image: the resident part first, the static blocks after it.
LoadImage ViewerLoadImage(std::span<const StaticBlock> blocks);
// The units after the run time's start-up, in the program's fixed order, and
// the swap operations bound: what MainProgram does before RunViewer.
void StartUnits();
