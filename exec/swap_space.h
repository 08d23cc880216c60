#pragma once
// Swap space in expanded memory or in a hidden swap file.
#include "platform/short_string.h"
#include "platform/types.h"

extern Byte UseEms;

void SwapUnitInit();
void SwapExitHandler();
bool PrepareSwapSpace(FarPtr lastToSave, String swapName);
void ReleaseSwapSpace();
