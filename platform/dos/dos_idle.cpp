// Interrupt 28h: DOS is idle. The front end shows the screen and waits briefly
// for keys, so that a program waiting for input uses no CPU to speak of. While a
// key is already waiting it neither draws nor waits: keys typed ahead run at full
// speed, and the terminal gets the screen they end on.
#include "platform/dos/dos_functions.h"
#include "platform/machine/host.h"
#include "platform/machine/machine.h"

constexpr int IdleWaitMilliseconds = 30;

void DosIdle(Registers&) {
  if (Host().console != nullptr && KeyboardBufferEmpty()) {
    Host().console->Present();
    Host().console->WaitForInput(IdleWaitMilliseconds);
  }
  if (Host().printer != nullptr) Host().printer->Idle();
}
