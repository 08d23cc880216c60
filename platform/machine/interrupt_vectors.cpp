#include <unordered_map>

#include "platform/machine/interrupts.h"
#include "platform/machine/machine_reset_steps.h"
#include "platform/machine/memory.h"

namespace {
// Native handlers by the linear address of the code they stand for.
std::unordered_map<LongWord, InterruptHandler> handlers;

// Every vector points here after a reset: an IRET and nothing else.
constexpr FarPtr IretOnly = Ptr(BiosSegment, 0x0000);
constexpr Byte IretOpcode = 0xCF;
// BIOS services get consecutive addresses from here on, four bytes apart.
constexpr Word FirstServiceOffset = 0x0100;
Word nextServiceOffset = FirstServiceOffset;

FarPtr VectorSlot(Byte vector) { return Ptr(0x0000, Word(vector * 4)); }
}  // namespace

void ResetInterruptVectors() {
  handlers.clear();
  nextServiceOffset = FirstServiceOffset;
  PokeByte(IretOnly, IretOpcode);
  for (int vector = 0; vector < 256; ++vector) SetIntVec(Byte(vector), IretOnly);
}

void RegisterHandler(FarPtr code, InterruptHandler handler) { handlers[Linear(code)] = handler; }

void InstallBiosHandler(Byte vector, InterruptHandler handler) {
  FarPtr code = Ptr(BiosSegment, nextServiceOffset);
  nextServiceOffset = Word(nextServiceOffset + 4);
  PokeByte(code, IretOpcode);
  RegisterHandler(code, handler);
  SetIntVec(vector, code);
}

FarPtr GetIntVec(Byte vector) { return PeekFar(VectorSlot(vector)); }
void SetIntVec(Byte vector, FarPtr code) { PokeFar(VectorSlot(vector), code); }

void Intr(Byte vector, Registers& regs) {
  ServiceHardwareInterrupts();
  auto found = handlers.find(Linear(GetIntVec(vector)));
  if (found != handlers.end()) found->second(regs);
}
