#pragma once
// Text put straight into the emulated video memory, one cell per byte, as a
// program that bypasses the BIOS does; no clipping.
#include <string_view>

#include "platform/machine/machine.h"
#include "platform/machine/memory.h"

inline void PutText(int column, int row, std::string_view bytes, Byte attribute) {
  Word segment = CurrentVideoState().segment;
  for (char c : bytes) {
    Word at = Word(((row - 1) * 80 + (column - 1)) * 2);
    PokeByte(Ptr(segment, at), Byte(c));
    PokeByte(Ptr(segment, Word(at + 1)), attribute);
    ++column;
  }
}
