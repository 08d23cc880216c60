/*
 * Runs the program in this process with wrappers around the headless console and clock, which add
 * a screen snapshot to the run at a poll or a sleep.
 */
#include "search_watch.h"

#include "platform/machine/host.h"
#include "tests/support/host_stand_ins.h"
#include "tests/support/viewer_in_process.h"
#include "viewer/search.h"

namespace {

struct WatchingClock : HostClock {
  HostClock* inner = nullptr;
  WatchedRun* run = nullptr;
  std::uint64_t MonotonicNanoseconds() override { return inner->MonotonicNanoseconds(); }
  void SleepMilliseconds(unsigned ms) override {
    run->delays.push_back({ms, TakeScreenSnapshot()});
    inner->SleepMilliseconds(ms);
  }
};

}  // namespace

WatchedRun RunWatched(const EmbeddedContent& module, const std::vector<Word>& keys) {
  WatchedRun run;
  ResetMachine(MachineConfig{});
  InstallHeadlessHost(keys);
  // Taken after the headless host is installed, so that the wrappers' inner services are the ones
  // that hold this run's keys.
  HostServices services = Host();
  static WatchingConsole console;
  static WatchingClock clock;
  console = WatchingConsole{};
  console.inner = services.console;
  console.atPoll = [&run] { run.polls.push_back(TakeScreenSnapshot()); };
  clock.inner = services.clock;
  clock.run = &run;
  services.console = &console;
  services.clock = &clock;
  InstallHost(services);

  // These globals outlive a run, so without the reset a repeat key could carry on from an earlier
  // test's search.
  NextSearchLine = 0;
  RepeatSearchMode = 0;
  EnterRepeatsSearch = 0;
  run.exited = RunMainProgramHere(module);
  run.last = TakeScreenSnapshot();
  return run;
}
