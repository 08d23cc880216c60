#include "platform/machine/machine_clock.h"

#include "platform/machine/host.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_reset_steps.h"

namespace {
constexpr std::uint64_t NanosecondsPerSecond = 1000000000;

std::uint64_t virtualNanoseconds = 0;
// The host clock counts from its own origin; the machine's time from its reset.
HostClock* originClock = nullptr;
std::uint64_t hostOrigin = 0;
std::uint64_t lastReading = 0;

// Exact floor(ns x rate / 1e9) without overflowing 64 bits.
std::uint64_t ToTimerClocks(std::uint64_t ns) {
  return ns / NanosecondsPerSecond * TimerClockHz + ns % NanosecondsPerSecond * TimerClockHz / NanosecondsPerSecond;
}
// The first nanosecond at which the timer clock count reaches clocks.
std::uint64_t ToNanoseconds(std::uint64_t clocks) {
  std::uint64_t whole = clocks / TimerClockHz * NanosecondsPerSecond;
  std::uint64_t part = clocks % TimerClockHz * NanosecondsPerSecond;
  return whole + (part + TimerClockHz - 1) / TimerClockHz;
}

// The virtual clock carries on from the last reading of a host clock.
std::uint64_t& VirtualNow() {
  if (virtualNanoseconds < lastReading) virtualNanoseconds = lastReading;
  return virtualNanoseconds;
}

// Nanoseconds since the reset; never backwards, also when clocks are exchanged.
std::uint64_t MachineNanoseconds() {
  HostClock* clock = Host().clock;
  if (!clock) {
    lastReading = VirtualNow();
    return lastReading;
  }
  std::uint64_t now = clock->MonotonicNanoseconds();
  // A clock installed or exchanged after the reset carries on from the last reading.
  if (clock != originClock) {
    originClock = clock;
    hostOrigin = now - lastReading;
  }
  lastReading = now - hostOrigin;
  return lastReading;
}
}  // namespace

void ResetMachineClock() {
  virtualNanoseconds = 0;
  originClock = nullptr;
  hostOrigin = 0;
  lastReading = 0;
}

std::uint64_t MachineTimerClocks() { return ToTimerClocks(MachineNanoseconds()); }

void PortAccessElapses() {
  if (!Host().clock) VirtualNow() += PortAccessNanoseconds;
}

void AdvanceVirtualClock(std::uint64_t nanoseconds) { VirtualNow() += nanoseconds; }

void SetVirtualClockToTimerClock(std::uint64_t clocks) {
  std::uint64_t ns = ToNanoseconds(clocks);
  if (ns > VirtualNow()) virtualNanoseconds = ns;
}
