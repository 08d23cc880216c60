#pragma once
// The service groups of interrupt 21h, one table per group.
#include <span>

#include "platform/dos_state.h"

extern const std::span<const DosFunction> MemoryFunctions;

// Interrupt 28h, which DOS calls while it waits: the front end's moment to
// refresh the screen and take in keys.
void DosIdle(Registers& regs);
