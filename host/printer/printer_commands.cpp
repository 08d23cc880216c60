// The print system's commands, run without a shell: a job fed through a pipe,
// and the output of a question to the print system.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "host/fd_transfers.h"
#include "host/printer/printer_queue.h"

extern char** environ;

namespace {

struct Spawned {
  pid_t pid = -1;
  int pipeFd = -1;  // our end of the child's standard input or output
};

std::vector<char*> Arguments(const std::vector<std::string>& command) {
  std::vector<char*> args;
  for (const std::string& arg : command) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  return args;
}

// The child's messages are plain English, whatever the user's locale.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::strncmp(*e, "LC_ALL=", 7) != 0) env.emplace_back(*e);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

// The pipe is the child's standard input (toChild) or output; everything
// else of the child's standard files goes to /dev/null, so that nothing
// reaches the terminal the viewer draws on.
Spawned Spawn(const std::vector<std::string>& command, bool toChild) {
  Spawned spawned;
  int fds[2];
  if (command.empty() || pipe2(fds, O_CLOEXEC) != 0) return spawned;
  int childEnd = toChild ? fds[0] : fds[1];
  int ourEnd = toChild ? fds[1] : fds[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd) {
    bool piped = toChild ? fd == 0 : fd == 1;
    if (piped) {
      posix_spawn_file_actions_adddup2(&actions, childEnd, fd);
    } else {
      posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
  }
  // The child starts with no signal held, whatever the viewer holds back now.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  std::vector<char*> args = Arguments(command);
  std::vector<std::string> envText = ChildEnvironment();
  std::vector<char*> env = Arguments(envText);
  pid_t pid = -1;
  int failed = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), env.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(childEnd);
  if (failed != 0) {
    close(ourEnd);
    return spawned;
  }
  spawned.pid = pid;
  spawned.pipeFd = ourEnd;
  return spawned;
}

bool EndedWell(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A child that stops reading must not end the viewer with SIGPIPE: the
// signal is held while we write and a pending one is taken away.
bool WriteAllHoldingSigpipe(int fd, const std::string& text) {
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  bool written = WriteAll(fd, text.data(), text.size());
  timespec noWait{0, 0};
  while (sigtimedwait(&pipeSignal, nullptr, &noWait) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return written;
}

}  // namespace

bool RunWithInput(const std::vector<std::string>& command, const std::string& text) {
  Spawned child = Spawn(command, true);
  if (child.pid < 0) return false;
  bool written = WriteAllHoldingSigpipe(child.pipeFd, text);
  close(child.pipeFd);
  return EndedWell(child.pid) && written;
}

std::optional<std::string> OutputOf(const std::vector<std::string>& command) {
  Spawned child = Spawn(command, false);
  if (child.pid < 0) return std::nullopt;
  std::string output;
  char buffer[512];
  for (;;) {
    ssize_t n = read(child.pipeFd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer, std::size_t(n));
  }
  close(child.pipeFd);
  EndedWell(child.pid);
  return output;
}

void PrepareCommand(const std::vector<std::string>& command, PreparedCommand& prepared) {
  std::optional<std::string> program = command.empty() ? std::nullopt : ProgramOnPath(command[0]);
  prepared.program = program.value_or("");
  prepared.arguments = command;
  prepared.environment = ChildEnvironment();
  prepared.argv = Arguments(prepared.arguments);
  prepared.envp = Arguments(prepared.environment);
}

// In a signal handler the usual fork may wait for locks the interrupted code
// holds; _Fork takes none. The child's standard files are set as Spawn sets
// them.
bool RunPreparedWithInput(const PreparedCommand& command, const char* text, std::size_t size) {
  if (command.program.empty()) return false;
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_t pid = _Fork();
  if (pid == 0) {
    dup2(fds[0], 0);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    close(fds[0]);
    close(fds[1]);
    if (null > 2) close(null);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(command.program.c_str(), command.argv.data(), command.envp.data());
    _exit(127);
  }
  close(fds[0]);
  if (pid < 0) {
    close(fds[1]);
    return false;
  }
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  bool written = WriteAll(fds[1], text, size);
  close(fds[1]);
  sigaction(SIGPIPE, &previous, nullptr);
  return EndedWell(pid) && written;
}
