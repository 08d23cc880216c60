// Interrupt 16h over the BIOS keyboard buffer: a ring of 16 words in the data
// area (scan code high, character low) that holds 15 keystrokes, one slot
// always free so that head = tail means empty.
#include "platform/bios/bios_data_area.h"
#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_reset_steps.h"

namespace {
constexpr int WaitForKeyMs = 50;

Word NextSlot(Word slot) { return slot + 2 == KeyboardBufferEnd ? KeyboardBufferFirst : Word(slot + 2); }
Word Head() { return PeekWord(BdaKeyboardHead); }
Word Tail() { return PeekWord(BdaKeyboardTail); }

Word TakeKeystroke() {
  Word head = Head();
  Word key = PeekWord(Bda(head));
  PokeWord(BdaKeyboardHead, NextSlot(head));
  return key;
}

void WaitForKeystroke() {
  while (KeyboardBufferEmpty()) {
    HostConsole* console = Host().console;
    if (!console) throw NoInputSource{};
    console->Present();
    console->WaitForInput(WaitForKeyMs);
    ServiceHardwareInterrupts();
  }
}

void KeyboardService(Registers& regs) {
  switch (regs.ah()) {
    case 0x00:
    case 0x10:  // read, waiting for a key
      WaitForKeystroke();
      regs.ax = TakeKeystroke();
      if (Host().console) Host().console->KeystrokeTaken();
      return;
    case 0x01:
    case 0x11:  // test: ZF set when there is none; the key stays
      if (KeyboardBufferEmpty() && Host().console) Host().console->WaitForInput(0);
      regs.set_zero(KeyboardBufferEmpty());
      if (!regs.zero()) regs.ax = PeekWord(Bda(Head()));
      return;
    case 0x02: regs.set_al(PeekByte(BdaShiftFlags)); return;
  }
}
}  // namespace

void ResetKeyboardBios() {
  PokeWord(BdaKeyboardHead, KeyboardBufferFirst);
  PokeWord(BdaKeyboardTail, KeyboardBufferFirst);
  PokeWord(BdaKeyboardStart, KeyboardBufferFirst);
  PokeWord(BdaKeyboardStop, KeyboardBufferEnd);
  InstallBiosHandler(0x16, KeyboardService);
}

bool KeyboardBufferEmpty() { return Head() == Tail(); }

bool PushKeystroke(Word scanAndChar) {
  Word tail = Tail();
  Word next = NextSlot(tail);
  if (next == Head()) return false;
  PokeWord(Bda(tail), scanAndChar);
  PokeWord(BdaKeyboardTail, next);
  return true;
}

// As the BIOS does: the keys typed ahead go, interrupt 1Bh runs, and a zero word
// in the buffer tells a program reading keys that the break came.
void SignalCtrlBreak() {
  PokeWord(BdaKeyboardHead, Tail());
  Registers regs;
  Intr(0x1B, regs);
  PushKeystroke(0x0000);
}
