// Commands whose own code is still being written: each entry goes the moment its
// real definition lands.
#include "exec/launcher.h"
#include "exec/swap_space.h"
#include "exec/swapped_exec.h"
#include "viewer/program_list.h"

void SelectAndRunProgram() {}

PrepareSwapProcedure PrepareSwapHook;
ExecProcedure ExecHook;
ReleaseSwapProcedure ReleaseSwapHook;

void SwapUnitInit() {}
Byte UseEms;
bool PrepareSwapSpace(FarPtr, String) { return false; }
void ReleaseSwapSpace() {}
Word ExecWithSwap(String&, String&) { return 1; }
