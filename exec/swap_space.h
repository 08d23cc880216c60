#pragma once
// Swap space in expanded memory or in a hidden swap file.
#include "platform/runtime/runtime.h"
#include "platform/machine/short_string.h"
#include "platform/machine/types.h"

extern Byte UseEms;

// The unit's state: at most one of EmsInUse and SwapFileInUse is set.
extern LongInt SwapBytes;
extern Byte EmsInUse;
extern Byte SwapFileInUse;
extern Word EmsHandle;
extern Word EmsFrameSeg;
extern Word SwapFileHandle;
extern ExitProcedure SwapExitSave;
// The swap file's path and a NUL, in the program's data where DOS reaches it
// through DS:DX; SwapUnitInit reserves its place.
ShortString<80>& SwapFileName();
FarPtr SwapFileNamePlace();

void SwapUnitInit();
void SwapExitHandler();
bool PrepareSwapSpace(FarPtr lastToSave, String swapName);
void ReleaseSwapSpace();
LongInt PointerDistance(FarPtr a, FarPtr b);
