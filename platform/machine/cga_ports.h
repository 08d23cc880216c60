#pragma once
// The colour adapter's mode-control register (port 3D8h).
#include "platform/machine/types.h"

Byte CgaModeControl();
void CgaSetModeControl(Byte value);  // as the BIOS programs it on a mode set
constexpr Byte CgaBlinkBit = 0x20;
