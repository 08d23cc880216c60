#include "platform/bios/bios_timer_tick.h"

#include "platform/bios/bios_data_area.h"

namespace {
// The count goes back to 0 after a day of ticks, and the BIOS notes that midnight passed.
constexpr LongWord TicksPerDay = 0x1800B0;

LongWord ReadTickCount() { return LongWord(PeekWord(BdaTickCount)) | LongWord(PeekWord(Offset(BdaTickCount, 2))) << 16; }
void WriteTickCount(LongWord ticks) {
  PokeWord(BdaTickCount, Word(ticks));
  PokeWord(Offset(BdaTickCount, 2), Word(ticks >> 16));
}
}  // namespace

void BiosCountTicks(std::uint64_t ticks) {
  std::uint64_t total = ReadTickCount() + ticks;
  if (total >= TicksPerDay) {
    PokeByte(BdaMidnightFlag, 1);
    total %= TicksPerDay;
  }
  WriteTickCount(LongWord(total));
}
