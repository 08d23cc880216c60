#pragma once
// The integer widths of the 16-bit machine, and the little-endian forms used for
// records that live byte for byte in emulated memory.
#include <cstdint>

using Byte = std::uint8_t;
using ShortInt = std::int8_t;
using Word = std::uint16_t;
using Integer = std::int16_t;
using LongInt = std::int32_t;
using LongWord = std::uint32_t;

static_assert(sizeof(Byte) == 1 && sizeof(Word) == 2 && sizeof(LongInt) == 4);
static_assert(Integer(-1) < 0 && Word(-1) > 0 && LongInt(-1) < 0 && LongWord(-1) > 0);

constexpr Byte Lo(Word w) { return Byte(w & 0xFF); }
constexpr Byte Hi(Word w) { return Byte(w >> 8); }
constexpr Word MakeWord(Byte hi, Byte lo) { return Word(hi << 8 | lo); }

// A segment:offset address. The offset comes first, as in memory.
struct FarPtr {
  Word offset = 0;
  Word segment = 0;
  constexpr bool operator==(const FarPtr&) const = default;
};
constexpr FarPtr Ptr(Word segment, Word offset) { return FarPtr{offset, segment}; }
constexpr LongWord Linear(FarPtr p) { return LongWord(p.segment) * 16 + p.offset; }
// The same byte addressed from its own paragraph, offset below 16.
constexpr FarPtr Normalized(FarPtr p) {
  return FarPtr{Word(Linear(p) & 15), Word(Linear(p) >> 4)};
}
constexpr FarPtr FromLinear(LongWord linear) { return FarPtr{Word(linear & 15), Word(linear >> 4)}; }

// A 16-bit word stored little-endian at any byte offset (records of emulated
// memory have words at odd offsets).
struct LeWord {
  Byte lo = 0, hi = 0;
  constexpr operator Word() const { return MakeWord(hi, lo); }
  constexpr LeWord& operator=(Word w) { lo = Lo(w); hi = Hi(w); return *this; }
};
struct LeLong {
  Byte b[4] = {};
  constexpr operator LongWord() const {
    return LongWord(b[0]) | LongWord(b[1]) << 8 | LongWord(b[2]) << 16 | LongWord(b[3]) << 24;
  }
  constexpr LeLong& operator=(LongWord v) {
    for (int i = 0; i < 4; ++i) b[i] = Byte(v >> (8 * i));
    return *this;
  }
};
struct LeFarPtr {
  LeWord offset, segment;
  constexpr operator FarPtr() const { return FarPtr{offset, segment}; }
  constexpr LeFarPtr& operator=(FarPtr p) { offset = p.offset; segment = p.segment; return *this; }
};
static_assert(sizeof(LeWord) == 2 && alignof(LeWord) == 1);
static_assert(sizeof(LeLong) == 4 && alignof(LeLong) == 1);
static_assert(sizeof(LeFarPtr) == 4 && alignof(LeFarPtr) == 1);
