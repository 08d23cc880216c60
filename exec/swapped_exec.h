#pragma once
// Running a program with the viewer swapped out.
#include "platform/machine/short_string.h"
#include "platform/machine/types.h"

// Path and CmdLine lie in the PC's memory (the launcher's frame on the viewer's
// stack): they are part of the swap region like the rest of the viewer.
Word ExecWithSwap(String& path, String& cmdLine);

// The processor's stack pointer as the viewer moves it: the caller sets it to
// its frame; ExecWithSwap runs the child on its private stack and puts it back.
extern FarPtr StackInUse;
