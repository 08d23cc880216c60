#pragma once
// Software interrupts of the emulated PC. Intr(n, regs) dispatches through the
// interrupt vector table in memory: the vector holds a code address, and the
// handler registered at that address runs. Exchanging a vector therefore changes
// which handler runs. A vector that points at no registered handler does nothing
// (an IRET).
#include "platform/machine/types.h"

constexpr Word CarryFlag = 0x0001;
constexpr Word ZeroFlag = 0x0040;
constexpr Word InterruptFlag = 0x0200;

struct Registers {
  Word ax = 0, bx = 0, cx = 0, dx = 0, bp = 0, si = 0, di = 0, ds = 0, es = 0, flags = 0;

  Byte al() const { return Lo(ax); }
  Byte ah() const { return Hi(ax); }
  Byte bl() const { return Lo(bx); }
  Byte bh() const { return Hi(bx); }
  Byte cl() const { return Lo(cx); }
  Byte ch() const { return Hi(cx); }
  Byte dl() const { return Lo(dx); }
  Byte dh() const { return Hi(dx); }
  void set_al(Byte v) { ax = MakeWord(ah(), v); }
  void set_ah(Byte v) { ax = MakeWord(v, al()); }
  void set_bl(Byte v) { bx = MakeWord(bh(), v); }
  void set_bh(Byte v) { bx = MakeWord(v, bl()); }
  void set_cl(Byte v) { cx = MakeWord(ch(), v); }
  void set_ch(Byte v) { cx = MakeWord(v, cl()); }
  void set_dl(Byte v) { dx = MakeWord(dh(), v); }
  void set_dh(Byte v) { dx = MakeWord(v, dl()); }
  bool carry() const { return flags & CarryFlag; }
  bool zero() const { return flags & ZeroFlag; }
  void set_carry(bool on) { flags = on ? (flags | CarryFlag) : Word(flags & ~CarryFlag); }
  void set_zero(bool on) { flags = on ? (flags | ZeroFlag) : Word(flags & ~ZeroFlag); }
};

void Intr(Byte vector, Registers& regs);
inline void MsDos(Registers& regs) { Intr(0x21, regs); }

using InterruptHandler = void (*)(Registers&);

// Binds a native handler to a code address; Intr runs it when a vector points there.
void RegisterHandler(FarPtr code, InterruptHandler handler);
// Binds the handler to a fresh address in the BIOS area and points the vector at it.
void InstallBiosHandler(Byte vector, InterruptHandler handler);

FarPtr GetIntVec(Byte vector);
void SetIntVec(Byte vector, FarPtr code);

// The processor's interrupt flag. Hardware interrupts (the timer tick) are
// serviced only while it is set; a tick that falls while it is clear stays
// pending in the interrupt controller until the flag is set again.
void DisableInterrupts();
void EnableInterrupts();
bool InterruptsEnabled();

// Services the timer ticks that are due (called at every port access, every
// Intr and every EnableInterrupts while interrupts are enabled).
void ServiceHardwareInterrupts();
