#pragma once
// The 1 MiB real-mode address space of the emulated PC, held as bytes.
// Layout: interrupt vector table at 0000:0000, BIOS data area at 0040:0000,
// conventional memory up to A000:0000 (640 KiB), text video memory at B000:0000
// (monochrome) and B800:0000 (colour), the EMS page frame at E000:0000, the BIOS
// at F000:0000. A far pointer reaches linear address segment x 16 + offset.
#include <cstddef>
#include <new>

#include "platform/machine/types.h"

constexpr LongWord AddressSpaceBytes = 0x10FFF0;  // FFFF:FFFF is the highest address
constexpr Word ConventionalTopSegment = 0xA000;
constexpr Word MonoVideoSegment = 0xB000;
constexpr Word ColourVideoSegment = 0xB800;
constexpr Word BiosDataSegment = 0x0040;
constexpr Word EmsFrameSegment = 0xE000;
constexpr Word BiosSegment = 0xF000;

// Host address of an emulated byte. Valid until the machine is reset.
Byte* HostAddress(FarPtr p);

inline Byte PeekByte(FarPtr p) { return *HostAddress(p); }
inline void PokeByte(FarPtr p, Byte v) { *HostAddress(p) = v; }
// A word at offset FFFFh has its high byte at offset 0 of the same segment.
inline Word PeekWord(FarPtr p) {
  if (p.offset == 0xFFFF) return MakeWord(PeekByte(FarPtr{0, p.segment}), PeekByte(p));
  const Byte* b = HostAddress(p);
  return MakeWord(b[1], b[0]);
}
inline void PokeWord(FarPtr p, Word v) {
  if (p.offset == 0xFFFF) {
    PokeByte(p, Lo(v));
    PokeByte(FarPtr{0, p.segment}, Hi(v));
    return;
  }
  Byte* b = HostAddress(p);
  b[0] = Lo(v);
  b[1] = Hi(v);
}
inline FarPtr PeekFar(FarPtr p) { return FarPtr{PeekWord(p), PeekWord(FarPtr{Word(p.offset + 2), p.segment})}; }
inline void PokeFar(FarPtr p, FarPtr v) { PokeWord(p, v.offset); PokeWord(FarPtr{Word(p.offset + 2), p.segment}, v.segment); }

// A record of bytes (alignment 1) laid over emulated memory.
template <class T>
T* FarAs(FarPtr p) {
  static_assert(alignof(T) == 1, "records in emulated memory hold bytes only");
  return std::launder(reinterpret_cast<T*>(HostAddress(p)));
}

// Adds a byte count to a far pointer, keeping the segment (offset wraps at 64 KiB).
constexpr FarPtr Offset(FarPtr p, Word bytes) { return FarPtr{Word(p.offset + bytes), p.segment}; }
