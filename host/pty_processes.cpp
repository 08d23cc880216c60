#include "host/pty_processes.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "host/fd_transfers.h"
#include "host/terminal/teletype_filter.h"
#include "platform/machine/machine.h"

namespace {

constexpr int PollMilliseconds = 50;

// The pointers lead into the strings' own buffers, so the strings must outlive the result and stay
// unchanged. The null at the end is how execve finds the end of the list.
std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Only async-signal-safe calls between fork and exec. A failed start sends its
// errno through the close-on-exec pipe.
[[noreturn]] void StartChild(int slave, int input, int errorPipe, char* const* argv, char* const* envp) {
  // A new session has no controlling terminal, which TIOCSCTTY requires; this call must therefore
  // come first.
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  dup2(input, 0);
  dup2(slave, 1);
  dup2(slave, 2);
  // Ignored signals and the signal mask survive execve, so both are reset here, or the program
  // would start deaf to signals this process ignores or blocks.
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH, SIGPIPE, SIGQUIT})
    sigaction(sig, &defaults, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execve(argv[0], argv, envp);
  int error = errno;
  (void)!write(errorPipe, &error, sizeof error);
  // _exit leaves out the exit handlers and the flushing of stdio buffers, which are copies of the
  // parent's.
  _exit(127);
}

// The child's terminal: the screen's size, and Ctrl-Z passed on as a character
// (a stopped child would never return to the viewer).
bool OpenChildTerminal(int& master, int& slave) {
  winsize size{};
  size.ws_col = 80;
  size.ws_row = CurrentVideoState().rows;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return false;
  termios modes{};
  if (tcgetattr(slave, &modes) == 0) {
    modes.c_cc[VSUSP] = _POSIX_VDISABLE;
    tcsetattr(slave, TCSANOW, &modes);
  }
  // The copies dup2 makes on 0, 1 and 2 do not inherit close-on-exec, so the new program keeps
  // those and loses the original descriptors.
  fcntl(master, F_SETFD, FD_CLOEXEC);
  fcntl(slave, F_SETFD, FD_CLOEXEC);
  // ShowChildOutput reads until EAGAIN, so a blocking master would hang it once the output is
  // drained.
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  return true;
}

// Feeds what the child wrote to the teletype; false once the terminal has closed.
bool ShowChildOutput(int master, TeletypeFilter& filter) {
  char buffer[4096];
  for (;;) {
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return true;
    // Linux reports EIO on the master once the slave side is closed everywhere, so an error here
    // is the usual end and not only 0.
    if (n <= 0) return false;
    for (Byte b : FilterChildOutput(filter, std::string_view(buffer, std::size_t(n))))
      TeletypeOutput(b);
    if (Host().console) Host().console->Present();
  }
}

// False once the user's terminal is gone.
bool ForwardUserInput(int userInput, int master) {
  char buffer[256];
  ssize_t n = read(userInput, buffer, sizeof buffer);
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return false;
  if (n > 0) WriteAll(master, buffer, std::size_t(n));
  return true;
}

// The user's terminal is gone, and a shell that ignores the hang-up tells no
// one: the child's group is hung up as the terminal's going would, and the
// program ends as a hang-up ends it.
void HangUp(pid_t child) {
  kill(-child, SIGHUP);
  raise(SIGHUP);
}

// A child killed by a signal gets the shell's convention: SIGKILL, number 9, gives 137.
int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 0;
}

// Shows the child's output and passes the user's keys on until the child ends;
// its wait status.
int FollowChild(pid_t child, int master, int userInput) {
  TeletypeFilter filter;
  bool terminalOpen = true;
  bool userConnected = userInput != PtyProcesses::NoUserInput;
  int status = 0;
  for (;;) {
    pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) break;
    if (ended < 0 && errno != EINTR) break;
    pollfd watched[2] = {{terminalOpen ? master : -1, POLLIN, 0}, {userConnected ? userInput : -1, POLLIN, 0}};
    if (poll(watched, 2, PollMilliseconds) <= 0) continue;
    if (watched[0].revents) terminalOpen = ShowChildOutput(master, filter);
    if (watched[1].revents && !(userConnected = ForwardUserInput(userInput, master))) HangUp(child);
  }
  ShowChildOutput(master, filter);  // what came just before the end
  return status;
}

}  // namespace

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& environment) {
  std::vector<std::string> result;
  // The prefix includes the equals sign, so TERMINFO and the like are kept.
  for (const auto& entry : environment)
    if (entry.rfind("TERM=", 0) != 0) result.push_back(entry);
  result.push_back("TERM=dumb");
  return result;
}

ChildRun PtyProcesses::Run(const std::string& hostPath, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment) {
  std::vector<std::string> argStrings{hostPath};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<std::string> envStrings = ChildEnvironment(environment);
  std::vector<char*> argv = NullTerminated(argStrings);
  std::vector<char*> envp = NullTerminated(envStrings);

  if (Host().console) Host().console->Present();
  int master = -1, slave = -1;
  if (!OpenChildTerminal(master, slave)) return ChildRun{-errno, 0};
  int input = userInput_ == NoUserInput ? open("/dev/null", O_RDONLY | O_CLOEXEC) : slave;
  int errorPipe[2];
  if (input < 0 || pipe2(errorPipe, O_CLOEXEC) != 0) {
    // The close calls below may change errno, so it is saved first.
    int error = errno;
    if (input >= 0 && input != slave) close(input);
    close(master);
    close(slave);
    return ChildRun{-error, 0};
  }
  pid_t child = fork();
  if (child == 0) StartChild(slave, input, errorPipe[1], argv.data(), envp.data());
  int forkError = errno;
  // The parent must drop its write end, or the read below would never see the end of the pipe
  // after a successful start.
  close(errorPipe[1]);
  close(slave);
  if (input != slave) close(input);
  if (child < 0) {
    close(errorPipe[0]);
    close(master);
    return ChildRun{-forkError, 0};
  }

  int startError = 0;
  // A successful execve closes the child's end, so read returns 0 and startError stays 0; a failed
  // one delivers the child's errno.
  while (read(errorPipe[0], &startError, sizeof startError) < 0 && errno == EINTR) {
  }
  close(errorPipe[0]);

  if (startError != 0) {
    // The child that could not start has still to be waited for, or it would remain as a zombie.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    close(master);
    return ChildRun{-startError, 0};
  }
  int status = FollowChild(child, master, userInput_);
  close(master);
  return ChildRun{0, ExitCodeOf(status)};
}
