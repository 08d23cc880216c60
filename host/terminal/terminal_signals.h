#pragma once
// The terminal given back in good order however the process ends or stops: on
// crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT: then the signal goes
// on to whoever had it), on every other signal whose default action ends the
// process (then the signal's own end), on SIGTSTP; on SIGCONT, after Ctrl-Z or
// a SIGSTOP from outside, the terminal comes back to the program. SIGWINCH asks
// for a new size. Only async-signal-safe calls run in the handlers.
#include <csignal>

// Notes the shell's terminal modes and installs the handlers; call before the
// program's modes are set.
void CaptureShellTerminal(int terminalFd, int outputFd);
// Notes the program's modes and the terminal's restore sequences, once the
// terminal is set up (its description loaded, the program's modes set).
void NoteProgramTerminal();
// Writes the restore sequences and puts the shell's modes back.
void GiveTerminalBack();
// Puts the handlers found at capture back (the terminal has been given back).
void RemoveTerminalSignalHandlers();

// A last step for the ending signals (all but the crash signals), run in their
// handler once the terminal is given back and before the signal's own end; it
// may use async-signal-safe calls only. nullptr: none.
void SetEndingSignalStep(void (*step)());
// Holds the ending signals back while it lives, so that the ending step never
// sees what it reads half changed.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

// A descriptor that becomes readable when a request below is waiting.
int TerminalWakeFd();
struct TerminalRequests {
  bool resize = false;   // the terminal changed its size
  bool repaint = false;  // the program came back from a stop: draw everything
};
TerminalRequests TakeTerminalRequests();

// Ctrl-Z: the terminal goes back to the shell and the process stops until resumed.
void SuspendProgram();
