#pragma once
// The machine's sense of time: the host clock when one is installed, else a
// virtual clock that stands still but for AdvanceVirtualClock and port accesses.
#include <cstdint>

constexpr std::uint64_t TimerClockHz = 1193182;

std::uint64_t MachineTimerClocks();  // since the reset, at TimerClockHz
// Without a host clock, one port access takes this long on the virtual clock.
constexpr std::uint64_t PortAccessNanoseconds = 1000;
void PortAccessElapses();
// Moves the virtual clock forward to the given timer clock (never backwards).
void SetVirtualClockToTimerClock(std::uint64_t clocks);
