/*
 * Builds a program's 256-byte prefix in emulated memory: clears it, then fills it from the
 * arguments and the current interrupt vectors.
 */
#include "platform/process/process_prefix.h"

#include <algorithm>

#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"

ProgramSegmentPrefix* WritePrefix(Word segment, Word parent, Word environment, Word memoryTop,
                                  std::string_view tail) {
  auto* psp = FarAs<ProgramSegmentPrefix>(Ptr(segment, 0));
  *psp = ProgramSegmentPrefix{};
  psp->int20[0] = 0xCD;
  psp->int20[1] = 0x20;
  psp->memoryTop = memoryTop;
  // Read before RunTimeStartup replaces 23h and 24h, so the prefix keeps the handlers found at
  // start.
  psp->terminateVector = GetIntVec(0x22);
  psp->breakVector = GetIntVec(0x23);
  psp->errorVector = GetIntVec(0x24);
  psp->parent = parent;
  static constexpr Byte StandardHandles[20] = {0, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  std::copy(std::begin(StandardHandles), std::end(StandardHandles), psp->handles);
  psp->environment = environment;
  psp->handleCount = 20;
  // Offset 18h is the handles array in this same prefix.
  psp->handleTable = Ptr(segment, 0x18);
  psp->previous = FarPtr{0xFFFF, 0xFFFF};
  psp->dosCall[0] = 0xCD;
  psp->dosCall[1] = 0x21;
  psp->dosCall[2] = 0xCB;
  // Blanks the 11 name characters; byte 0, the drive, stays 0 for the default drive.
  std::fill(psp->fcb1 + 1, psp->fcb1 + 12, Byte(' '));
  std::fill(psp->fcb2 + 1, psp->fcb2 + 12, Byte(' '));
  // At 126 characters the closing 0Dh lands in tail[126], the prefix's last byte, FFh.
  std::size_t length = std::min<std::size_t>(tail.size(), MaxTailLength);
  psp->tailLength = Byte(length);
  std::copy(tail.begin(), tail.begin() + length, psp->tail);
  psp->tail[length] = 0x0D;
  return psp;
}
