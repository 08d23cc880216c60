#pragma once
// The two clocks of the front ends: the host's monotonic clock for the terminal,
// and a virtual clock for tests that advances only when the program sleeps.
#include <cstdint>

#include "platform/machine/host.h"

struct MonotonicClock : HostClock {
  std::uint64_t MonotonicNanoseconds() override;
  void SleepMilliseconds(unsigned ms) override;
};

struct VirtualClock : HostClock {
  std::uint64_t now = 0;
  std::uint64_t MonotonicNanoseconds() override { return now; }
  void SleepMilliseconds(unsigned ms) override { now += std::uint64_t(ms) * 1'000'000; }
};
