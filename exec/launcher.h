#pragma once
// The program launcher and the swap hooks through which it reaches the swap unit.
#include "platform/machine/short_string.h"
#include "platform/machine/types.h"

extern Word RunResult;

using PrepareSwapProcedure = bool (*)(FarPtr lastToSave, String swapName);
using ExecProcedure = Word (*)(String& path, String& cmdLine);
using ReleaseSwapProcedure = void (*)();
extern PrepareSwapProcedure PrepareSwapHook;
extern ExecProcedure ExecHook;
extern ReleaseSwapProcedure ReleaseSwapHook;

void LaunchProgram(String programName, String argumentText);
bool DefaultDriveIsFixed();

// "zqswap1.$$$": its seventh character, the digit, only rises from launch to launch.
extern ShortString<11> SwapNameTemplate;
