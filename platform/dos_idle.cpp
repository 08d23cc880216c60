// Interrupt 28h: DOS is idle. The front end shows the screen and waits briefly
// for keys, so that a program waiting for input uses no CPU to speak of.
#include "platform/dos_functions.h"
#include "platform/host.h"

constexpr int IdleWaitMilliseconds = 30;

void DosIdle(Registers&) {
  if (Host().console != nullptr) {
    Host().console->Present();
    Host().console->WaitForInput(IdleWaitMilliseconds);
  }
  if (Host().printer != nullptr) Host().printer->Idle();
}
