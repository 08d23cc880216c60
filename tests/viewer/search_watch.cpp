#include "search_watch.h"

#include "platform/machine/host.h"
#include "tests/support/viewer_in_process.h"
#include "viewer/search.h"

namespace {

struct WatchingConsole : HostConsole {
  HostConsole* inner = nullptr;
  WatchedRun* run = nullptr;
  void Present() override { inner->Present(); }
  void WaitForInput(int timeoutMs) override {
    if (timeoutMs == 0) run->polls.push_back(TakeScreenSnapshot());
    inner->WaitForInput(timeoutMs);
  }
  void Beep() override { inner->Beep(); }
};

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
  HostServices services = Host();
  static WatchingConsole console;
  static WatchingClock clock;
  console.inner = services.console;
  console.run = &run;
  clock.inner = services.clock;
  clock.run = &run;
  services.console = &console;
  services.clock = &clock;
  InstallHost(services);

  NextSearchLine = 0;
  RepeatSearchMode = 0;
  EnterRepeatsSearch = 0;
  run.exited = RunMainProgramHere(module);
  run.last = TakeScreenSnapshot();
  return run;
}
