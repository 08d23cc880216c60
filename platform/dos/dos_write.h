#pragma once
#include "platform/machine/interrupts.h"

// Interrupt 21h function 40h: CX bytes from DS:DX to handle BX; AX the bytes written.
void WriteHandle(Registers& regs);
