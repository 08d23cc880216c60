#pragma once
// The program segment prefix: the 256 bytes in front of every DOS program.
#include <string_view>

#include "platform/machine/types.h"

struct ProgramSegmentPrefix {
  Byte int20[2];            // 00h: CD 20, the old way to end
  LeWord memoryTop;         // 02h: the first segment above the program's block
  Byte reserved1;
  Byte farCall[5];
  LeFarPtr terminateVector; // 0Ah
  LeFarPtr breakVector;     // 0Eh
  LeFarPtr errorVector;     // 12h
  LeWord parent;            // 16h
  Byte handles[20];         // 18h
  LeWord environment;       // 2Ch
  LeFarPtr stack;           // 2Eh
  LeWord handleCount;       // 32h
  LeFarPtr handleTable;     // 34h
  LeFarPtr previous;        // 38h
  Byte reserved2[20];
  Byte dosCall[3];          // 50h: CD 21 CB
  Byte reserved3[9];
  Byte fcb1[16];            // 5Ch
  Byte fcb2[20];            // 6Ch
  Byte tailLength;          // 80h
  Byte tail[127];           // 81h: the text, then 0Dh
};
static_assert(sizeof(ProgramSegmentPrefix) == 256 && alignof(ProgramSegmentPrefix) == 1);

constexpr Byte MaxTailLength = 126;

// Writes a prefix at segment: the tail is cut to 126 characters and ended by 0Dh.
ProgramSegmentPrefix* WritePrefix(Word segment, Word parent, Word environment, Word memoryTop,
                                  std::string_view tail);
