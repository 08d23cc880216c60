// Channel 0 of the 8253 timer: counts down from its divisor once per timer clock
// (twice as fast in square-wave mode) and raises a tick each time round.
#include "platform/machine/pit_timer.h"

#include "platform/machine/machine.h"
#include "platform/machine/machine_clock.h"
#include "platform/machine/machine_reset_steps.h"
#include "platform/machine/ports.h"

namespace {
enum class Access : Byte { Latch = 0, LowOnly = 1, HighOnly = 2, LowThenHigh = 3 };

struct Channel0 {
  bool squareWave = true;  // mode 3; every other mode counts as the rate generator (mode 2)
  LongWord divisor = 0x10000;
  std::uint64_t cycleStart = 0;   // timer clock at which the divisor was last loaded
  std::uint64_t earlierTicks = 0;  // ticks raised before that
  Access access = Access::LowThenHigh;
  bool writeHighNext = false;
  Byte pendingLow = 0;
  bool latched = false;
  Word latch = 0;
  bool readHighNext = false;
};
Channel0 channel;

// A divisor of 0 stands for 65,536.
LongWord Divisor(Word written) { return written == 0 ? 0x10000 : written; }

std::uint64_t TicksSinceLoad(std::uint64_t now) { return (now - channel.cycleStart) / channel.divisor; }

// The count as the chip shows it; 65,536 reads as 0.
Word CurrentCount() {
  std::uint64_t elapsed = MachineTimerClocks() - channel.cycleStart;
  LongWord n = channel.divisor;
  if (channel.squareWave) {
    // Counts down by two through each half of the period.
    LongWord half = n / 2 == 0 ? 1 : n / 2;
    return Word(n - 2 * (elapsed % half));
  }
  return Word(n - elapsed % n);
}

void LoadDivisor(Word written) {
  std::uint64_t now = MachineTimerClocks();
  channel.earlierTicks += TicksSinceLoad(now);
  channel.divisor = Divisor(written);
  channel.cycleStart = now;
}

void WriteCommand(Word, Byte command) {
  if ((command >> 6) != 0) return;  // channels 1 and 2 are not emulated
  auto access = Access((command >> 4) & 3);
  if (access == Access::Latch) {
    if (!channel.latched) {
      channel.latched = true;
      channel.latch = CurrentCount();
      channel.readHighNext = false;
    }
    return;
  }
  channel.access = access;
  Byte mode = (command >> 1) & 7;
  channel.squareWave = (mode & 3) == 3;
  channel.writeHighNext = false;
  channel.readHighNext = false;
  channel.latched = false;
}

void WriteData(Word, Byte value) {
  switch (channel.access) {
    case Access::LowOnly: LoadDivisor(value); break;
    case Access::HighOnly: LoadDivisor(MakeWord(value, 0)); break;
    default:
      if (!channel.writeHighNext) {
        channel.pendingLow = value;
        channel.writeHighNext = true;
      } else {
        channel.writeHighNext = false;
        LoadDivisor(MakeWord(value, channel.pendingLow));
      }
  }
}

Byte ReadData(Word) {
  Word count = channel.latched ? channel.latch : CurrentCount();
  switch (channel.access) {
    case Access::LowOnly: channel.latched = false; return Lo(count);
    case Access::HighOnly: channel.latched = false; return Hi(count);
    default:
      if (!channel.readHighNext) {
        channel.readHighNext = true;
        return Lo(count);
      }
      // The high byte ends the read and frees the latch.
      channel.readHighNext = false;
      channel.latched = false;
      return Hi(count);
  }
}
}  // namespace

void ResetPit() {
  channel = Channel0{};
  channel.cycleStart = MachineTimerClocks();
  RegisterPort(PitChannel0Port, ReadData, WriteData);
  RegisterPort(PitCommandPort, nullptr, WriteCommand);
}

std::uint64_t PitTicksRaised() { return channel.earlierTicks + TicksSinceLoad(MachineTimerClocks()); }

void SetClockBeforeNextTick(LongWord timerClocks) {
  std::uint64_t now = MachineTimerClocks();
  std::uint64_t boundary = channel.cycleStart + (TicksSinceLoad(now) + 1) * channel.divisor;
  while (boundary < now + timerClocks) boundary += channel.divisor;
  SetVirtualClockToTimerClock(boundary - timerClocks);
}
