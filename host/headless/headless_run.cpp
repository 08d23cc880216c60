// RunHeadless: the program runs in a child process, so that its end (an exit,
// a run-time error, a crash) cannot take the test with it; the child sends back
// how it ended and its last screen through a pipe.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "host/fd_transfers.h"
#include "host/headless/headless.h"
#include "platform/process/process.h"

namespace {

// Crosses the pipe as raw bytes, so no field may point into the child's memory; the screen cells
// follow separately, and cellBytes tells the parent how many bytes to read.
struct RunOutcome {
  bool exited = false;
  int exitCode = 0;
  bool crashed = false;
  VideoState video;
  std::size_t cellBytes = 0;
};

// Leaves through _exit, since the exit handlers and unflushed stdio buffers copied by fork belong
// to the parent and must not run twice.
[[noreturn]] void RunInChild(const HeadlessRun& run, ProgramEntryPoint program, int reportFd) {
  RunOutcome outcome;
  try {
    ResetMachine(run.machine);
    InstallHeadlessHost(run.keys, run.printerFile);
    // A script that runs out leaves both exited and crashed false; an exception other than the two
    // caught here reaches the outer handler and counts as a crash.
    try {
      program();
      outcome.exited = true;
    } catch (const ProcessExit& end) {
      outcome.exited = true;
      outcome.exitCode = end.code;
    } catch (const KeysExhausted&) {
    }
  } catch (...) {
    outcome.crashed = true;
  }
  ScreenSnapshot screen;
  if (!outcome.crashed) screen = TakeScreenSnapshot();
  outcome.video = screen.video;
  outcome.cellBytes = screen.cells.size();
  bool sent = WriteAll(reportFd, &outcome, sizeof outcome) &&
              WriteAll(reportFd, screen.cells.data(), screen.cells.size());
  _exit(sent ? 0 : 1);
}

}  // namespace

HeadlessResult RunHeadless(const HeadlessRun& run, ProgramEntryPoint program) {
  HeadlessResult result;
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    result.crashed = true;
    return result;
  }
  pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    RunInChild(run, program, report[1]);
  }
  // With the parent's write end closed, a child that dies early gives end of file instead of a
  // read that waits for ever.
  close(report[1]);
  RunOutcome outcome;
  bool received = child > 0 && ReadAll(report[0], &outcome, sizeof outcome);
  // Both reads come before waitpid: a child blocked on a full pipe could not end while the parent
  // waited for it.
  if (received) {
    result.screen.cells.resize(outcome.cellBytes);
    received = ReadAll(report[0], result.screen.cells.data(), outcome.cellBytes);
  }
  close(report[0]);
  int status = 0;
  if (child > 0) {
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  bool childEndedWell = child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // A failed fork also lands here, because nothing was received.
  if (!received || !childEndedWell) {
    result.crashed = true;
    return result;
  }
  result.exited = outcome.exited;
  result.exitCode = outcome.exitCode;
  result.crashed = outcome.crashed;
  result.screen.video = outcome.video;
  return result;
}
