#pragma once
// The service groups of interrupt 21h, one table per group.
#include <span>

#include "platform/dos/dos_state.h"

extern const std::span<const DosFunction> FileHandleFunctions;
extern const std::span<const DosFunction> DirectoryFunctions;
extern const std::span<const DosFunction> FindFunctions;
extern const std::span<const DosFunction> DiskFunctions;
extern const std::span<const DosFunction> FcbFunctions;
extern const std::span<const DosFunction> MemoryFunctions;
extern const std::span<const DosFunction> ProcessFunctions;
extern const std::span<const DosFunction> DeviceFunctions;

// Interrupt 28h, which DOS calls while it waits: the front end's moment to
// refresh the screen and take in keys.
void DosIdle(Registers& regs);
