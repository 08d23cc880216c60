#pragma once
// The timer chip: channel 0 in rate-generator mode, timestamps, and its reset at exit.
#include "platform/runtime/runtime.h"
#include "platform/machine/types.h"

extern ExitProcedure TimerExitSave;
extern LongInt TimerOverhead;

void TimerStart();
void TimerStop();
LongWord ReadTimer();
void CalibrateTimer();
void TimerExitHandler();
void TimerUnitInit();
