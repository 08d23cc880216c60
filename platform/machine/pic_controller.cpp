// The 8259 interrupt controller as far as the timer needs it: the request
// register, the mask register and the command that selects what port 20h reads.
#include "platform/machine/pic_controller.h"

#include "platform/machine/machine_reset_steps.h"
#include "platform/machine/ports.h"
#include "platform/machine/types.h"

namespace {
constexpr Byte ReadRequestRegister = 0x0A;
constexpr Byte ReadInServiceRegister = 0x0B;
// The mask a BIOS leaves: the timer, keyboard, cascade and floppy lines open.
constexpr Byte PowerOnMask = 0xB8;

Byte requests = 0;
Byte mask = PowerOnMask;
bool readInService = false;

// Ticks are taken in service and finished at once, so nothing stays in service.
Byte ReadCommandPort(Word) { return readInService ? 0x00 : requests; }

void WriteCommandPort(Word, Byte value) {
  if (value == ReadRequestRegister) readInService = false;
  if (value == ReadInServiceRegister) readInService = true;
}

Byte ReadMask(Word) { return mask; }
void WriteMask(Word, Byte value) { mask = value; }
}  // namespace

void ResetPic() {
  requests = 0;
  mask = PowerOnMask;
  readInService = false;
  RegisterPort(PicCommandPort, ReadCommandPort, WriteCommandPort);
  RegisterPort(PicMaskPort, ReadMask, WriteMask);
}

bool PicTimerMasked() { return mask & 1; }
bool PicTimerRequest() { return requests & 1; }
void PicSetTimerRequest(bool pending) { requests = pending ? Byte(requests | 1) : Byte(requests & ~1); }
