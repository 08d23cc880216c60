#pragma once
// DOS (interrupts 21h and 28h) and the expanded memory driver (interrupt 67h):
// set up afresh by every machine reset.
#include "platform/machine/machine.h"

void ResetDos(const MachineConfig& config);
void ResetEms(const MachineConfig& config);
