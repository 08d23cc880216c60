/*
 * Returns the terminal to the shell from signal handlers and from ordinary closing alike, through
 * RestoreTerminalNow. CaptureShellTerminal saves the shell's modes and installs the handlers;
 * NoteProgramTerminal, called once the program's modes are set, records those and fills in the
 * sequences. Resizes and resumes leave flags and a byte in a pipe, so that a waiting main program
 * wakes and collects them with TakeTerminalRequests.
 */
#include "host/terminal_signals.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGABRT};

int terminal = -1;        // for the modes
int terminalOutput = -1;  // for the sequences
termios shellModes{}, programModes{};
bool haveShellModes = false;
// Sequences prepared in advance: a handler may not build them.
char restoreSequence[256] = "";
char resumeSequence[128] = "";
int wakePipe[2] = {-1, -1};
volatile sig_atomic_t resizeRequested = 0, repaintRequested = 0;
struct sigaction previous[NSIG];
void (*volatile endingStep)() = nullptr;

sigset_t EndingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : EndingSignals) sigaddset(&set, sig);
  return set;
}

// tigetstr gives null for a capability the terminal lacks and -1 for a name that is not a string
// capability. One that does not fit is left out whole, as half a sequence would garble the
// terminal.
void Append(char* buffer, std::size_t size, const char* capability) {
  char* text = tigetstr(capability);
  if (!text || text == reinterpret_cast<char*>(-1)) return;
  if (std::strlen(buffer) + std::strlen(text) + 1 > size) return;
  std::strcat(buffer, text);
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

// The pipe does not block, so a full one merely loses this byte, and it is readable already.
void Wake() {
  char byte = 1;
  (void)!write(wakePipe[1], &byte, 1);
}

void OnEndingSignal(int sig) {
  int saved = errno;
  RestoreTerminalNow();
  if (void (*step)() = endingStep) step();
  // The signal is blocked while its handler runs, so the raise stays pending and the default
  // action ends the process once the handler returns.
  signal(sig, SIG_DFL);
  raise(sig);
  errno = saved;
}

void OnCrashSignal(int sig, siginfo_t* info, void*) {
  RestoreTerminalNow();
  sigaction(sig, &previous[sig], nullptr);
  // A real fault happens again on return and reaches the previous handler; a
  // signal that was sent is sent again.
  if (info->si_code <= 0 || sig == SIGABRT) raise(sig);
}

// Gives the terminal back, stops the process with the default action, and takes the terminal again
// on resume.
void OnStop(int) {
  int saved = errno;
  RestoreTerminalNow();
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  raise(SIGTSTP);
  // SIGTSTP is blocked inside its own handler, so the raise above takes effect only here: the
  // process stops in this call and goes on from it when continued.
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  // Resumed.
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  struct sigaction again {};
  again.sa_handler = OnStop;
  sigaction(SIGTSTP, &again, nullptr);
  tcsetattr(terminal, TCSADRAIN, &programModes);
  WriteSequence(resumeSequence);
  // Other programs may have drawn on the terminal or its size may have changed during the stop, so
  // both are asked for.
  repaintRequested = 1;
  resizeRequested = 1;
  Wake();
  errno = saved;
}

void OnResize(int) {
  int saved = errno;
  resizeRequested = 1;
  Wake();
  errno = saved;
}

// Keeps the former action for removal later. SA_RESTART is not set, so a blocking call can return
// early with EINTR.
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
  __sanitizer_set_death_callback(RestoreTerminalNow);
#endif
  haveShellModes = tcgetattr(terminalFd, &shellModes) == 0;
  restoreSequence[0] = resumeSequence[0] = '\0';
  // Made once and kept when the terminal is closed, so a later capture uses the same pipe.
  if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
  // One ending signal at a time: a second one would cut the first one's step short.
  for (int sig : EndingSignals) Install(sig, OnEndingSignal, EndingSignalSet());
  sigset_t none;
  sigemptyset(&none);
  Install(SIGTSTP, OnStop, none);
  Install(SIGWINCH, OnResize, none);
  for (int sig : CrashSignals) {
    struct sigaction action {};
    action.sa_sigaction = OnCrashSignal;
    // SA_NODEFER lets the raise in OnCrashSignal be delivered at once, inside the handler.
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, &previous[sig]);
  }
}

void NoteProgramTerminal() {
  tcgetattr(terminal, &programModes);
  char restore[sizeof restoreSequence] = "";
  Append(restore, sizeof restore, "sgr0");
  Append(restore, sizeof restore, "op");
  Append(restore, sizeof restore, "cnorm");
  Append(restore, sizeof restore, "rmcup");
  Append(resumeSequence, sizeof resumeSequence, "smcup");
  // Until this copy the sequence is empty, so a signal during set-up restores the modes only.
  std::memcpy(restoreSequence, restore, sizeof restore);
}

void GiveTerminalBack() { RestoreTerminalNow(); }

void RemoveTerminalSignalHandlers() {
  restoreSequence[0] = '\0';
  haveShellModes = false;
  for (int sig : EndingSignals) sigaction(sig, &previous[sig], nullptr);
  for (int sig : CrashSignals) sigaction(sig, &previous[sig], nullptr);
  sigaction(SIGTSTP, &previous[SIGTSTP], nullptr);
  sigaction(SIGWINCH, &previous[SIGWINCH], nullptr);
}

void SetEndingSignalStep(void (*step)()) { endingStep = step; }

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t ending = EndingSignalSet();
  // The former mask is saved and put back later, so an inner hold that ends does not release the
  // signals of an outer one.
  pthread_sigmask(SIG_BLOCK, &ending, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

int TerminalWakeFd() { return wakePipe[0]; }

TerminalRequests TakeTerminalRequests() {
  char drain[64];
  // Reading does not block, so the loop ends once the pipe is empty; several wakes merge into one
  // answer.
  while (wakePipe[0] >= 0 && read(wakePipe[0], drain, sizeof drain) > 0) {
  }
  TerminalRequests requests{resizeRequested != 0, repaintRequested != 0};
  resizeRequested = 0;
  repaintRequested = 0;
  return requests;
}

// raise returns after the handler has run, so the caller goes on only once the program is resumed.
void SuspendProgram() { raise(SIGTSTP); }
