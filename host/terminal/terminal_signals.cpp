#include "host/terminal/terminal_signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "host/terminal/terminal_capabilities.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Every signal whose default action ends the process, but for the crash
// signals below; the real-time signals come on top.
constexpr int EndingSignals[] = {
    SIGHUP, SIGINT, SIGQUIT, SIGTRAP, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM,
    SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// Faults of the program itself: they happen again where they happened once the
// handler returns.
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

int terminal = -1;        // for the modes
int terminalOutput = -1;  // for the sequences
termios shellModes{}, programModes{};
bool haveShellModes = false;
volatile sig_atomic_t haveProgramModes = 0;
// Sequences prepared in advance: a handler may not build them.
char restoreSequence[256] = "";
char resumeSequence[128] = "";
int wakePipe[2] = {-1, -1};
volatile sig_atomic_t resizeRequested = 0, repaintRequested = 0;
struct sigaction previous[NSIG];
void (*volatile endingStep)() = nullptr;

template <typename Step>
void ForEachEndingSignal(Step step) {
  for (int sig : EndingSignals) step(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) step(sig);
}

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  ForEachEndingSignal([&](int sig) { sigaddset(&set, sig); });
  return set;
}

void Append(char* buffer, std::size_t size, const char* capability) {
  std::string text = CapabilityString(capability);
  if (std::strlen(buffer) + text.size() + 1 > size) return;
  std::strcat(buffer, text.c_str());
}

void WriteSequence(const char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0) {
    ssize_t n = write(terminalOutput, text, length);
    if (n <= 0) return;
    text += n;
    length -= std::size_t(n);
  }
}

void RestoreTerminalNow() {
  if (terminal < 0) return;
  WriteSequence(restoreSequence);
  if (haveShellModes) tcsetattr(terminal, TCSADRAIN, &shellModes);
}

// For good: a SIGCONT that comes later no longer takes the terminal back.
void GiveTerminalBackForGood() {
  haveProgramModes = 0;
  RestoreTerminalNow();
}

void Wake() {
  char byte = 1;
  (void)!write(wakePipe[1], &byte, 1);
}

void OnEndingSignal(int sig) {
  int saved = errno;
  GiveTerminalBackForGood();
  if (void (*step)() = endingStep) step();
  signal(sig, SIG_DFL);
  raise(sig);
  errno = saved;
}

void OnCrashSignal(int sig, siginfo_t* info, void*) {
  GiveTerminalBackForGood();
  sigaction(sig, &previous[sig], nullptr);
  // A real fault happens again on return and reaches the previous handler; a
  // signal that was sent is sent again.
  if (info->si_code <= 0 || sig == SIGABRT) raise(sig);
}

// The terminal comes back to the program on SIGCONT.
void OnStop(int) {
  int saved = errno;
  RestoreTerminalNow();
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  raise(SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  // Resumed.
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  struct sigaction again {};
  again.sa_handler = OnStop;
  sigaction(SIGTSTP, &again, nullptr);
  errno = saved;
}

// After Ctrl-Z as after a SIGSTOP from outside, which gives the program no say:
// the shell may have set its own modes and drawn over the screen meanwhile.
void OnContinue(int) {
  int saved = errno;
  if (haveProgramModes) {
    tcsetattr(terminal, TCSADRAIN, &programModes);
    WriteSequence(resumeSequence);
    repaintRequested = 1;
    resizeRequested = 1;
    Wake();
  }
  errno = saved;
}

void OnResize(int) {
  int saved = errno;
  resizeRequested = 1;
  Wake();
  errno = saved;
}

// A stack that has overflowed has no room for the crash handler: it runs on a
// stack of its own, unless the process has one already (a sanitizer's).
void UseSignalStack() {
  static char signalStack[64 * 1024];
  stack_t current{};
  if (sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
  stack_t own{};
  own.ss_sp = signalStack;
  own.ss_size = sizeof signalStack;
  sigaltstack(&own, nullptr);
}

void Install(int sig, void (*handler)(int), const sigset_t& blocked) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = blocked;
  sigaction(sig, &action, &previous[sig]);
}

}  // namespace

void CaptureShellTerminal(int terminalFd, int outputFd) {
  terminal = terminalFd;
  terminalOutput = outputFd;
#if defined(__SANITIZE_ADDRESS__)
  // A sanitizer's report ends the process without a signal.
  __sanitizer_set_death_callback(GiveTerminalBackForGood);
#endif
  haveShellModes = tcgetattr(terminalFd, &shellModes) == 0;
  restoreSequence[0] = resumeSequence[0] = '\0';
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  // One ending signal at a time: a second one would cut the first one's step short,
  // and a stop or continue in between would take the terminal again.
  sigset_t ending = EndingSignalSet();
  sigaddset(&ending, SIGTSTP);
  sigaddset(&ending, SIGCONT);
  ForEachEndingSignal([&](int sig) { Install(sig, OnEndingSignal, ending); });
  sigset_t none;
  sigemptyset(&none);
  Install(SIGTSTP, OnStop, none);
  Install(SIGCONT, OnContinue, none);
  Install(SIGWINCH, OnResize, none);
  UseSignalStack();
  for (int sig : CrashSignals) {
    struct sigaction action {};
    action.sa_sigaction = OnCrashSignal;
    action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTSTP);
    sigaddset(&action.sa_mask, SIGCONT);
    sigaction(sig, &action, &previous[sig]);
  }
}

void NoteProgramTerminal() {
  haveProgramModes = 0;
  if (tcgetattr(terminal, &programModes) == 0) haveProgramModes = 1;
  char restore[sizeof restoreSequence] = "";
  Append(restore, sizeof restore, "sgr0");
  Append(restore, sizeof restore, "op");
  Append(restore, sizeof restore, "cnorm");
  Append(restore, sizeof restore, "rmcup");
  Append(resumeSequence, sizeof resumeSequence, "smcup");
  std::memcpy(restoreSequence, restore, sizeof restore);
}

void GiveTerminalBack() { GiveTerminalBackForGood(); }

void RemoveTerminalSignalHandlers() {
  restoreSequence[0] = '\0';
  haveShellModes = false;
  haveProgramModes = 0;
  ForEachEndingSignal([](int sig) { sigaction(sig, &previous[sig], nullptr); });
  for (int sig : CrashSignals) sigaction(sig, &previous[sig], nullptr);
  for (int sig : {SIGTSTP, SIGCONT, SIGWINCH}) sigaction(sig, &previous[sig], nullptr);
}

void SetEndingSignalStep(void (*step)()) { endingStep = step; }

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t ending = EndingSignalSet();
  pthread_sigmask(SIG_BLOCK, &ending, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

int TerminalWakeFd() { return wakePipe[0]; }

TerminalRequests TakeTerminalRequests() {
  char drain[64];
  while (wakePipe[0] >= 0 && read(wakePipe[0], drain, sizeof drain) > 0) {
  }
  TerminalRequests requests{resizeRequested != 0, repaintRequested != 0};
  resizeRequested = 0;
  repaintRequested = 0;
  return requests;
}

void SuspendProgram() { raise(SIGTSTP); }
