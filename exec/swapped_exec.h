#pragma once
// Running a program with the viewer swapped out.
#include "platform/short_string.h"
#include "platform/types.h"

Word ExecWithSwap(String& path, String& cmdLine);
