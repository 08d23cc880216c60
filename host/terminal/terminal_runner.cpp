/*
 * Takes a program from the command line to its exit code: what can fail is checked first, then the
 * machine and its host services are set up, the program runs, and the terminal is given back.
 */
#include "host/terminal/terminal_runner.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "host/host_clocks.h"
#include "host/host_machine_config.h"
#include "host/printer/host_printer_choice.h"
#include "host/posix_files.h"
#include "host/printer/printer_queue.h"
#include "host/pty_processes.h"
#include "host/terminal/terminal_console.h"
#include "host/terminal/terminal_screen.h"
#include "host/terminal/terminal_signals.h"
#include "platform/machine/host.h"
#include "platform/process/process.h"

int RunInTerminal(int argc, char** argv, ProgramEntry program) {
  // Must come before the screen is opened, which asks the locale for its character set and encodes
  // the glyphs with it.
  std::setlocale(LC_ALL, "");
  StartFolder startFolder = FindStartFolder();
  if (!startFolder.problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "viewer", startFolder.problem.c_str());
    return 1;
  }
  if (!OpenTerminalScreen()) {
    std::fprintf(stderr, "%s: %s\n", argc > 0 ? argv[0] : "viewer", TerminalScreenProblem());
    return 1;
  }
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  // The row count is known only once the screen is open.
  ResetMachine(HostMachineConfig(startFolder.path, TerminalScreenRows(), arguments));

  MonotonicClock clock;
  TerminalConsole console(STDIN_FILENO);
  PosixFiles files;
  PtyProcesses processes(STDIN_FILENO);
  FirstUsePrinter printer;
  // A job still waiting for the print queue is handed over even when a signal ends the program.
  SetEndingSignalStep(HandOverWaitingQueueJob);
  InstallHost(HostServices{&clock, &console, &files, &processes, &printer});

  int exitCode = 0;
  try {
    program();
  } catch (const ProcessExit& end) {
    exitCode = end.code;
  } catch (...) {
    // The terminal is given back before the exception travels on.
    CloseTerminalScreen();
    throw;
  }
  console.Present();
  printer.Finish();
  CloseTerminalScreen();
  WriteFinalScreenText();
  // The services are locals of this function, so the pointers to them are withdrawn before it
  // returns.
  InstallHost(HostServices{});
  return exitCode;
}
