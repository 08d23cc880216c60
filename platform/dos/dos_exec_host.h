#pragma once
// What a child program run on the host gets from the DOS exec: its arguments
// and its environment in the host's form.
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/types.h"

// Splits a command tail as a DOS C run time does: blanks separate, double
// quotes group (and are removed); no shell is involved.
std::vector<std::string> SplitCommandTail(std::string_view tail);

// The NAME=value strings of the environment block at segment; PATH's folders
// become host paths through the drives.
std::vector<std::string> HostEnvironment(Word environmentSegment);

// A DOS load error for a failed host start (-errno).
Word LoadErrorFromHost(int error);
