/*
 * The host's time since a fixed point, and a sleep that resumes after a signal.
 */
#include "host/host_clocks.h"

#include <cerrno>
#include <ctime>

std::uint64_t MonotonicClock::MonotonicNanoseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::uint64_t(ts.tv_sec) * 1'000'000'000 + std::uint64_t(ts.tv_nsec);
}

void MonotonicClock::SleepMilliseconds(unsigned ms) {
  // 1500 ms becomes 1 s and 500'000'000 ns; nanosleep writes the unslept rest back into left.
  timespec left{time_t(ms / 1000), long(ms % 1000) * 1'000'000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}
