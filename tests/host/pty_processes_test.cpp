/*
 * Runs real shell commands through the host's process service and checks the text left on the
 * emulated screen, the exit code and the error of a failed start. RunShell stores the command in a
 * global and hands RunShellCommand to RunHeadless, whose result carries the screen snapshot and
 * exit code that the tests compare. The failed-start test calls the service directly, on a machine
 * and host it sets up itself.
 */
#include "host/pty_processes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "host/headless/headless.h"
#include "platform/machine/machine.h"
#include "platform/process/process.h"

namespace {

// The child's command, set before RunHeadless (the forked run sees it).
std::string shellCommand;

void RunShellCommand() {
  // TERM=xterm is passed on purpose: the terminal test expects the child to see "dumb", so the
  // value has to be replaced on the way.
  ChildRun run = Host().processes->Run("/bin/sh", {"-c", shellCommand}, {"PATH=/usr/bin:/bin", "TERM=xterm"});
  // A failed start ends with 200, a code that no command here expects, so it cannot pass for the
  // child's own result.
  TerminateProcess(Byte(run.error == 0 ? run.exitCode : 200));
}

HeadlessResult RunShell(const std::string& command, Byte rows = 25) {
  shellCommand = command;
  HeadlessRun run;
  run.machine.rows = rows;
  return RunHeadless(run, RunShellCommand);
}

std::string Trimmed(const ScreenSnapshot& screen, int row) {
  std::string text = screen.Text(row);
  // On a blank row the search gives npos, and adding 1 wraps it to 0, so the whole text is erased.
  return text.erase(text.find_last_not_of(' ') + 1);
}

TEST(PtyProcesses, ShowsTheChildsOutputThroughTheTeletypeAndReturnsItsExitCode) {
  HeadlessResult result = RunShell("printf 'one\\033[31mtwo\\033[0m\\n'; printf 'a\\tb\\n'; exit 3");
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(Trimmed(result.screen, 1), "onetwo");
  // The tab goes on to the next multiple of eight columns: "a", seven blanks, then "b" in column
  // 9.
  EXPECT_EQ(Trimmed(result.screen, 2), "a       b");
}

TEST(PtyProcesses, TheChildHasADumbTerminalOfTheScreensSize) {
  HeadlessResult result = RunShell("echo $TERM; stty size </dev/tty", 43);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(Trimmed(result.screen, 1), "dumb");
  EXPECT_EQ(Trimmed(result.screen, 2), "43 80");
}

TEST(PtyProcesses, WithoutAUserTheChildReadsEndOfFile) {
  HeadlessResult result = RunShell("read line; echo status $?");
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(Trimmed(result.screen, 1), "status 1");
}

TEST(PtyProcesses, AChildKilledBySignalEndsWithItsNumberAbove128) {
  HeadlessResult result = RunShell("kill -TERM $$");
  EXPECT_EQ(result.exitCode, 128 + SIGTERM);
}

std::string MakeFile(const std::string& name, const std::string& content, mode_t mode) {
  std::string path = testing::TempDir() + name + std::to_string(getpid());
  std::ofstream(path) << content;
  chmod(path.c_str(), mode);
  return path;
}

TEST(PtyProcesses, AFailedStartGivesTheErrno) {
  ResetMachine(MachineConfig{});
  InstallHeadlessHost({});
  std::string plain = MakeFile("not_executable_", "#!/bin/sh\n", 0644);
  std::string garbage = MakeFile("bad_format_", "\x01\x02\x03 not a program\n", 0755);
  struct Case {
    std::string path;
    int error;
  } cases[] = {
      {"/nonexistent/program", -ENOENT},
      {"/etc/passwd/program", -ENOTDIR},
      {plain, -EACCES},
      {garbage, -ENOEXEC},
  };
  for (const auto& c : cases) {
    ChildRun run = Host().processes->Run(c.path, {}, {});
    EXPECT_EQ(run.error, c.error) << c.path;
  }
  std::remove(plain.c_str());
  std::remove(garbage.c_str());
  // Puts empty services back, so that later tests in this process do not run on the headless host.
  InstallHost(HostServices{});
}

TEST(ChildEnvironment, ReplacesTermWithDumb) {
  // The old TERM entry goes and the new one is added at the end; the others keep their order.
  EXPECT_EQ(ChildEnvironment({"A=1", "TERM=xterm", "B=2"}), (std::vector<std::string>{"A=1", "B=2", "TERM=dumb"}));
  EXPECT_EQ(ChildEnvironment({}), std::vector<std::string>{"TERM=dumb"});
}

}  // namespace
