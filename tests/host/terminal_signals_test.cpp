// How the program ends or stops on a terminal of the test's own: whatever ends
// it, the terminal gets its modes back and leaves the program's screen; after a
// stop from outside the program takes the terminal again; a terminal that goes
// away while a child runs ends it with the hang-up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The key_echo program as the session leader of a pseudo-terminal, or behind a
// stand-in for a shell that ignores hang-ups and waits for it.
class KeyEchoOnPty {
 public:
  // term: the program's TERM, nullptr for none.
  explicit KeyEchoOnPty(const char* term, bool behindAShellIgnoringHangUps = false) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    EXPECT_EQ(openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    tcgetattr(slave_, &shellModes_);
    fcntl(master_, F_SETFL, O_NONBLOCK);
    pid_ = fork();
    if (pid_ == 0) StartInChild(term, behindAShellIgnoringHangUps);
  }
  ~KeyEchoOnPty() {
    if (pid_ > 0 && !ended_) {
      kill(-pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    CloseTerminal();
  }

  pid_t pid() const { return pid_; }
  const std::string& output() const { return output_; }
  const termios& shellModes() const { return shellModes_; }
  termios Modes() const {
    termios modes{};
    tcgetattr(master_, &modes);
    return modes;
  }
  void SetModes(const termios& modes) { tcsetattr(master_, TCSANOW, &modes); }
  void Type(const std::string& bytes) { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void CloseTerminal() {
    for (int* fd : {&master_, &slave_}) {
      if (*fd >= 0) close(*fd);
      *fd = -1;
    }
  }

  bool WaitForText(const std::string& text, std::size_t from = 0) {
    auto end = Clock::now() + 10s;
    while (output_.find(text, from) == std::string::npos) {
      if (Clock::now() > end) return false;
      Read(20);
    }
    return true;
  }
  // The wait status once the process has ended; nothing when it did not in time.
  std::optional<int> WaitForEnd() {
    auto end = Clock::now() + 10s;
    for (;;) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
        while (Read(0)) {
        }
        return status;
      }
      if (Clock::now() > end) return std::nullopt;
      Read(20);
    }
  }

 private:
  [[noreturn]] void StartInChild(const char* term, bool behindAShellIgnoringHangUps) {
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    for (int fd = 0; fd <= 2; ++fd) dup2(slave_, fd);
    close(master_);
    close(slave_);
    if (term) {
      setenv("TERM", term, 1);
    } else {
      unsetenv("TERM");
    }
    setenv("LANG", "C.UTF-8", 1);
    if (behindAShellIgnoringHangUps) {
      signal(SIGHUP, SIG_IGN);
      pid_t program = fork();
      if (program == 0) Exec();
      int status = 0;
      waitpid(program, &status, 0);
      _exit(WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status));
    }
    Exec();
  }
  [[noreturn]] static void Exec() {
    execl(KEY_ECHO_PROGRAM, KEY_ECHO_PROGRAM, nullptr);
    _exit(127);
  }
  bool Read(int timeoutMs) {
    if (master_ < 0) return false;
    pollfd watched{master_, POLLIN, 0};
    if (poll(&watched, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;
    output_.append(buffer, std::size_t(n));
    return true;
  }

  int master_ = -1, slave_ = -1;
  pid_t pid_ = -1;
  bool ended_ = false;
  termios shellModes_{};
  std::string output_;
};

// The sanitizer takes these faults itself: it reports and exits with 1.
bool SanitizerTakes(int sig) {
#if defined(__SANITIZE_ADDRESS__)
  return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE;
#else
  (void)sig;
  return false;
#endif
}

std::string Describe(int status) {
  if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
  if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
  return "status " + std::to_string(status);
}

// The shell's modes back, and the sequences that leave the program's screen,
// show the cursor and reset the colours written after the program's screen.
void ExpectTerminalGivenBack(const KeyEchoOnPty& program, const std::string& what) {
  termios modes = program.Modes();
  EXPECT_EQ(modes.c_iflag, program.shellModes().c_iflag) << what;
  EXPECT_EQ(modes.c_oflag, program.shellModes().c_oflag) << what;
  EXPECT_EQ(modes.c_lflag, program.shellModes().c_lflag) << what;
  std::size_t screen = program.output().find("RED");
  ASSERT_NE(screen, std::string::npos) << what;
  for (const char* sequence : {"\x1b[?1049l", "\x1b[?25h", "\x1b[39;49m"})
    EXPECT_NE(program.output().find(sequence, screen), std::string::npos) << what << ": " << sequence;
}

struct EndCase {
  std::string what;
  int signal;        // sent from outside, or 0
  std::string keys;  // typed, when no signal is sent
  int endingSignal;  // the signal the program ends by
};

TEST(TerminalSignals, EveryEndingSignalGivesTheTerminalBackAndEndsByThatSignal) {
  std::vector<EndCase> cases;
  for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTRAP, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                  SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSYS, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
    cases.push_back({sigabbrev_np(sig), sig, "", sig});
  cases.push_back({"RTMIN", SIGRTMIN, "", SIGRTMIN});
  cases.push_back({"RTMAX", SIGRTMAX, "", SIGRTMAX});
  cases.push_back({"a fault (F12)", 0, "\x1b[24~", SIGSEGV});
  cases.push_back({"a stack overflow (F11)", 0, "\x1b[23~", SIGSEGV});
  // All at once: each program has its own terminal.
  std::vector<std::unique_ptr<KeyEchoOnPty>> programs;
  while (programs.size() < cases.size()) programs.push_back(std::make_unique<KeyEchoOnPty>("xterm-256color"));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    ASSERT_TRUE(programs[i]->WaitForText("ready")) << cases[i].what;
    if (cases[i].signal) {
      kill(programs[i]->pid(), cases[i].signal);
    } else {
      programs[i]->Type(cases[i].keys);
    }
  }
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const EndCase& c = cases[i];
    std::optional<int> status = programs[i]->WaitForEnd();
    ASSERT_TRUE(status) << c.what << " did not end";
    if (SanitizerTakes(c.endingSignal)) {
      EXPECT_EQ(Describe(*status), "exited with 1") << c.what;
    } else {
      EXPECT_EQ(Describe(*status), "ended by signal " + std::to_string(c.endingSignal)) << c.what;
    }
    ExpectTerminalGivenBack(*programs[i], c.what);
  }
}

TEST(TerminalSignals, NoSequenceIsWrittenWithItsPadding) {
  struct Case {
    const char* term;
    int signal;  // or Ctrl-C
    const char* end;
  } cases[] = {{"vt100", 0, "exited with 255"}, {"vt102", SIGTERM, "ended by signal 15"}};
  for (const Case& c : cases) {
    KeyEchoOnPty program(c.term);
    ASSERT_TRUE(program.WaitForText("ready")) << c.term;
    if (c.signal) {
      kill(program.pid(), c.signal);
    } else {
      program.Type("\x03");
    }
    std::optional<int> status = program.WaitForEnd();
    ASSERT_TRUE(status) << c.term;
    EXPECT_EQ(Describe(*status), c.end) << c.term;
    EXPECT_EQ(program.output().find("$<"), std::string::npos) << c.term << ": " << program.output();
    EXPECT_NE(program.output().find("\x1b[m", program.output().find("ready")), std::string::npos)
        << c.term << ": the look is reset at the end";
  }
}

TEST(TerminalSignals, AfterAStopFromOutsideTheProgramTakesTheTerminalAgain) {
  KeyEchoOnPty program("xterm-256color");
  ASSERT_TRUE(program.WaitForText("ready"));
  termios programModes = program.Modes();
  ASSERT_EQ(kill(program.pid(), SIGSTOP), 0);
  int status = 0;
  ASSERT_EQ(waitpid(program.pid(), &status, WUNTRACED), program.pid());
  ASSERT_TRUE(WIFSTOPPED(status));
  // As a shell does when its job stops: its own modes, its own text.
  program.SetModes(program.shellModes());
  std::size_t resumed = program.output().size();
  ASSERT_EQ(kill(program.pid(), SIGCONT), 0);
  EXPECT_TRUE(program.WaitForText("BRIGHT", resumed)) << "drawn again";
  EXPECT_EQ(program.Modes().c_lflag, programModes.c_lflag);
  EXPECT_EQ(program.Modes().c_iflag, programModes.c_iflag);
  program.Type("a");
  EXPECT_TRUE(program.WaitForText("key 1: scan 1E char 61", resumed)) << program.output().substr(resumed);
  program.Type("\x03");
  std::optional<int> end = program.WaitForEnd();
  ASSERT_TRUE(end);
  EXPECT_EQ(Describe(*end), "exited with 255");
  ExpectTerminalGivenBack(program, "after the stop");
}

TEST(TerminalSignals, ATerminalGoneWhileAChildRunsEndsTheProgramWithTheHangUp) {
  KeyEchoOnPty program("xterm-256color", true);
  ASSERT_TRUE(program.WaitForText("ready"));
  program.Type("\x1bOQ");  // F2: a child that waits for a line
  ASSERT_TRUE(program.WaitForText("key 1: scan 3C"));
  program.CloseTerminal();
  std::optional<int> status = program.WaitForEnd();
  ASSERT_TRUE(status) << "the program still waits for its child";
  EXPECT_EQ(Describe(*status), "exited with 129") << "as the shell reports a hang-up";
}

TEST(TerminalSignals, WithoutAKnownTerminalTypeTheProgramSaysWhy) {
  struct Case {
    const char* term;
    const char* message;
  } cases[] = {{nullptr, "does not know the terminal type (TERM is not set)"},
               {"", "does not know the terminal type (TERM is not set)"},
               {"nonexistent", "does not know this terminal type (TERM)"}};
  for (const Case& c : cases) {
    KeyEchoOnPty program(c.term);
    std::optional<int> status = program.WaitForEnd();
    std::string what = c.term ? std::string("TERM=") + c.term : "no TERM";
    ASSERT_TRUE(status) << what;
    EXPECT_EQ(Describe(*status), "exited with 1") << what;
    EXPECT_NE(program.output().find(c.message), std::string::npos) << what << ": " << program.output();
  }
}

}  // namespace
