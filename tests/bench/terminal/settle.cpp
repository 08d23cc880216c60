/*
 * Measures a step by polling the size of its output log until growth has begun and then paused for
 * long enough.
 */
#include "tests/bench/terminal/settle.h"

#include <sys/stat.h>
#include <unistd.h>

#include "tests/bench/terminal/commands.h"

namespace {

constexpr auto NoOutputLimit = std::chrono::seconds(10);
constexpr auto SettleLimit = std::chrono::seconds(60);
constexpr useconds_t PollMicroseconds = 1000;

}  // namespace

long FileSize(const std::string& path) {
  struct stat info {};
  // A file that cannot be examined gives -1, which AwaitSettled sees as no growth.
  return stat(path.c_str(), &info) == 0 ? long(info.st_size) : -1;
}

Step AwaitSettled(const std::string& log, long sizeBefore, Clock::time_point sent,
                  const std::string& what) {
  long size = sizeBefore;
  Clock::time_point lastGrowth = sent;
  for (;;) {
    usleep(PollMicroseconds);
    Clock::time_point now = Clock::now();
    long current = FileSize(log);
    if (current > size) {
      size = current;
      lastGrowth = now;
    }
    if (size == sizeBefore && now - sent > NoOutputLimit)
      throw BenchFailure(what + ": nothing reached the terminal in 10 s");
    if (size > sizeBefore && now - lastGrowth >= QuietTime) break;
    if (now - sent > SettleLimit) throw BenchFailure(what + ": the screen never settled");
  }
  // The time ends at the last growth, not at the moment the loop leaves: output that stops at 40
  // ms is recognised at about 340 ms but reported as 40.
  return Step{double(size - sizeBefore),
              std::chrono::duration<double, std::milli>(lastGrowth - sent).count()};
}
