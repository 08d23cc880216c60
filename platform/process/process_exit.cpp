// The end of the process: DOS function 4Ch and interrupt 20h come here.
#include "platform/process/process.h"

void TerminateProcess(Byte exitCode) { throw ProcessExit{exitCode}; }
