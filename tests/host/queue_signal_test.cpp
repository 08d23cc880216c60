// A print job still waiting for the default queue when SIGTERM, SIGHUP or
// SIGINT ends the program is handed over from the signal's handler, once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host/host_clocks.h"
#include "host/printer/printer_queue.h"
#include "host/terminal/terminal_signals.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::chrono_literals;

bool WaitForFile(const std::filesystem::path& path) {
  for (int i = 0; i < 200 && !std::filesystem::exists(path); ++i) std::this_thread::sleep_for(25ms);
  return std::filesystem::exists(path);
}

enum class Before { Nothing, WaitingJob, IdleHandOverDone, IdleHandOverRunning };

struct Case {
  const char* what;
  int signal;
  Before before;
  std::string jobs;  // every job the queue got, one after the other
};

// In a child process: a queue printer whose stand-in command appends each job
// to jobs (and notes that it started), the ending signals' handlers with the
// hand-over step, and the state of the case; then the parent sends the signal.
void RunCase(const Case& c, const std::filesystem::path& folder) {
  std::filesystem::path jobs = folder / "jobs", started = folder / "started", ready = folder / "ready";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    alarm(20);  // a child that does not end is ended by SIGALRM, which the test sees
    VirtualClock clock;
    std::string command = "cat >> '" + jobs.string() + "'; touch '" + started.string() + "'";
    if (c.before == Before::IdleHandOverRunning) command += "; sleep 0.5";
    QueuePrinter queue(clock, {"sh", "-c", command}, 3000);
    CaptureShellTerminal(-1, -1);
    SetEndingSignalStep(HandOverWaitingQueueJob);
    const std::string bytes = "ESC\x1B&l66P page\r\n\f";
    if (c.before != Before::Nothing) queue.Write(reinterpret_cast<const Byte*>(bytes.data()), bytes.size());
    clock.now += 3'000'000'000;
    if (c.before == Before::IdleHandOverDone) queue.Idle();
    std::ofstream(ready).put('r');
    if (c.before == Before::IdleHandOverRunning) queue.Idle();  // the signal comes while it runs
    for (;;) pause();
  }
  bool signalled = c.before == Before::IdleHandOverRunning ? WaitForFile(started) : WaitForFile(ready);
  kill(pid, c.signal);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(signalled) << c.what;
  ASSERT_TRUE(WIFSIGNALED(status)) << c.what;
  EXPECT_EQ(WTERMSIG(status), c.signal) << c.what;  // the signal's own end follows the hand-over
  EXPECT_EQ(std::filesystem::exists(jobs) ? FileBytes(jobs) : "(none)", c.jobs) << c.what;
}

TEST(QueueOnEndingSignal, TheWaitingJobIsHandedOverOnce) {
  const std::string job = "ESC\x1B&l66P page\r\n\f";
  const std::vector<Case> cases = {
      {"SIGTERM with a job waiting", SIGTERM, Before::WaitingJob, job},
      {"SIGHUP with a job waiting", SIGHUP, Before::WaitingJob, job},
      {"SIGINT with a job waiting", SIGINT, Before::WaitingJob, job},
      {"nothing printed", SIGTERM, Before::Nothing, "(none)"},
      {"job handed over when idle", SIGTERM, Before::IdleHandOverDone, job},
      {"signal during the idle hand-over", SIGTERM, Before::IdleHandOverRunning, job},
  };
  for (const Case& c : cases) {
    std::string pattern = (std::filesystem::temp_directory_path() / "queue-signal-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    RunCase(c, pattern);
    std::filesystem::remove_all(pattern);
  }
}

}  // namespace
