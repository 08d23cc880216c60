#pragma once
// The printer device "LPT1" as an output text file in raw mode: every byte,
// control bytes included, reaches the printer unchanged and at once. Opened at
// start-up and never closed.
#include "platform/runtime/runtime.h"

extern TextFile Lst;
void PrinterFileInit();
