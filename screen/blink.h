#pragma once
// The blink switch: what attribute bit 7 means on a colour screen.
#include "platform/machine/types.h"

using AdapterKind = Byte;

void BlinkOff(AdapterKind kind);
void BlinkOn(AdapterKind kind);
