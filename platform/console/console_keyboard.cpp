// Key test and key read through interrupt 16h, Ctrl-Break, and the delay.
#include "platform/console/console.h"
#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/runtime/runtime_internal.h"
#include "platform/console/console_keyboard.h"

namespace {

bool BreakSeen = false;  // set by the interrupt 1Bh handler
Byte PendingScanCode = 0;  // the second half of a key without a character

void CtrlBreakHandler(Registers&) { BreakSeen = true; }

bool BiosKeyWaiting(Word& key) {
  Registers regs;
  regs.ax = 0x0100;
  Intr(0x16, regs);
  key = regs.ax;
  return !regs.zero();
}

Word BiosReadKey() {
  Registers regs;
  regs.ax = 0x0000;
  Intr(0x16, regs);
  return regs.ax;
}

// The keys typed before the break go, "^C" is echoed, and interrupt 23h (the
// run time's Ctrl-C handler) ends the program.
void HandleCtrlBreak() {
  BreakSeen = false;
  PendingScanCode = 0;
  Word key;
  while (BiosKeyWaiting(key)) BiosReadKey();
  ConsoleWrite("^C\r\n");
  Registers regs;
  Intr(0x23, regs);
}

}  // namespace

void InstallCtrlBreakHandler() {
  BreakSeen = false;
  PendingScanCode = 0;
  FarPtr code = RunTimeCodeAddress(RunTimeRoutine::CtrlBreakHandler);
  RegisterHandler(code, CtrlBreakHandler);
  SetIntVec(0x1B, code);
}

// The BIOS puts the word 0000h into the buffer for Ctrl-Break.
bool KeyPressed() {
  if (BreakSeen) HandleCtrlBreak();
  if (PendingScanCode != 0) return true;
  Word key;
  if (!BiosKeyWaiting(key)) return false;
  if (key != 0) return true;
  HandleCtrlBreak();
  return false;
}

Byte ReadKey() {
  if (BreakSeen) HandleCtrlBreak();
  if (PendingScanCode != 0) {
    Byte scan = PendingScanCode;
    PendingScanCode = 0;
    return scan;
  }
  while (true) {
    Word key = BiosReadKey();
    if (key == 0 || BreakSeen) {
      HandleCtrlBreak();
      if (key == 0) continue;
    }
    if (Lo(key) == 0) PendingScanCode = Hi(key);
    return Lo(key);
  }
}

void Delay(Word milliseconds) {
  if (Host().console != nullptr) Host().console->Present();
  if (Host().clock != nullptr) Host().clock->SleepMilliseconds(milliseconds);
}
