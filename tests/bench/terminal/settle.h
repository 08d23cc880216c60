#pragma once
// A settled screen: the pane's log has stopped growing. The log is polled about
// every millisecond; the screen counts as settled once it has not grown for
// QuietTime, and the step's time runs from the key to the last byte.
#include <chrono>
#include <string>

using Clock = std::chrono::steady_clock;

constexpr auto QuietTime = std::chrono::milliseconds(300);

// What one step cost: bytes the program wrote to the terminal, and the time
// from sending the key to the last of them.
struct Step {
  double bytes = 0;
  double milliseconds = 0;
};

long FileSize(const std::string& path);

// Waits until the log has grown past sizeBefore and then kept still for
// QuietTime. No output for ten seconds, or output that goes on for a minute,
// is a BenchFailure naming the step.
Step AwaitSettled(const std::string& log, long sizeBefore, Clock::time_point sent,
                  const std::string& what);
