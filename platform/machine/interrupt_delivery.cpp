// The processor's interrupt flag and the delivery of the timer's ticks through
// the interrupt controller to the BIOS tick count.
#include "platform/bios/bios_timer_tick.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/pic_controller.h"
#include "platform/machine/pit_timer.h"

namespace {
bool interruptFlag = true;
std::uint64_t ticksSeen = 0;  // ticks of the timer already passed to the controller
}  // namespace

void DisableInterrupts() {
  // Ticks that fell up to now did so with interrupts enabled.
  ServiceHardwareInterrupts();
  interruptFlag = false;
}

void EnableInterrupts() {
  // Ticks that fell up to now did so with interrupts disabled: they merge into
  // the request bit, which is then served.
  ServiceHardwareInterrupts();
  interruptFlag = true;
  ServiceHardwareInterrupts();
}

bool InterruptsEnabled() { return interruptFlag; }

void ResetInterruptDelivery() {
  interruptFlag = true;
  ticksSeen = 0;
}

void ServiceHardwareInterrupts() {
  std::uint64_t raised = PitTicksRaised();
  std::uint64_t fresh = raised - ticksSeen;
  ticksSeen = raised;
  if (!interruptFlag || PicTimerMasked()) {
    // The controller holds one request bit: ticks that fall meanwhile merge into it.
    if (fresh > 0) PicSetTimerRequest(true);
    return;
  }
  std::uint64_t due = fresh + (PicTimerRequest() ? 1 : 0);
  PicSetTimerRequest(false);
  if (due > 0) BiosCountTicks(due);
}
