#pragma once
// Moving the swap region out to the swap space and back, with the sizes and
// handles of the resident data. Chunk k starts k x 16,384 bytes (EMS) or
// k x 32,768 bytes (file) after the region's first byte.
#include "platform/machine/types.h"

// False when the region could not be moved out; the viewer's memory is untouched.
bool SwapOutToEms();
bool SwapOutToFile();
// These end the process (254, 253) when the region cannot be brought back.
void SwapInFromFile();
void SwapInFromEms();
// DOS function 4Ch: the end of the process at once, without exit procedures.
[[noreturn]] void EndProcessAtOnce(Byte exitCode);
