// The instructions of one key's path from its command to the terminal, for
// Down and PgDn: the viewer runs in this process on a tutorial module past its
// section menu, its screen drawn on a pseudo-terminal of this program's own.
// Each key (the command, the position indicator, the draw) runs between
// callgrind's start and stop and is dumped on its own, named after the key;
// run it under valgrind --tool=callgrind --instr-atstart=no. Without valgrind
// the counting is a no-op and only the bytes per key are printed.
//   key_instructions [--module N] [--rows 25|50] [--keys K]
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/terminal/terminal_screen.h"
#include "tests/support/fixture_modules.h"
#include "tests/support/keystrokes.h"
#include "tests/support/viewer_in_process.h"
#include "viewer/scroll_commands.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"

namespace {

struct Options {
  int module = 1;
  int rows = 25;
  int keys = 50;
};

struct Terminal {
  int master = -1;
  int slave = -1;
};

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "key instructions failed: %s\n", message.c_str());
  std::exit(1);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string name = argv[i];
    int value = std::atoi(argv[i + 1]);
    if (name == "--module") options.module = value;
    else if (name == "--rows") options.rows = value;
    else if (name == "--keys") options.keys = value;
    else Fail("usage: key_instructions [--module N] [--rows 25|50] [--keys K]");
  }
  if (argc % 2 == 0 || options.module < 1 || options.module > 3 || options.keys < 1 ||
      (options.rows != 25 && options.rows != 50))
    Fail("usage: key_instructions [--module N] [--rows 25|50] [--keys K]");
  return options;
}

Terminal OpenTerminal(int rows) {
  Terminal terminal;
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = 80;
  if (openpty(&terminal.master, &terminal.slave, nullptr, nullptr, &size) != 0) Fail("no pseudo-terminal");
  // Drained between keys, never during one, so that no reading is counted.
  fcntl(terminal.master, F_SETFL, fcntl(terminal.master, F_GETFL) | O_NONBLOCK);
  return terminal;
}

long Drain(const Terminal& terminal) {
  long total = 0;
  char buffer[65536];
  for (ssize_t n; (n = read(terminal.master, buffer, sizeof buffer)) > 0;) total += n;
  return total;
}

// Keeps a key's step away from the end of the module, where it would do nothing.
void BackToStartNearEnd(const Terminal& terminal) {
  if (TopLine + 2 * (ScreenRows - 2) < TotalLines) return;
  GoToStart();
  UpdatePositionIndicator();
  PresentTerminalScreen();
  Drain(terminal);
}

long Median(std::vector<long> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void CountKey(const Terminal& terminal, const char* name, void (*command)(), int keys) {
  std::vector<long> bytes;
  for (int i = 0; i < keys; ++i) {
    BackToStartNearEnd(terminal);
    CALLGRIND_START_INSTRUMENTATION;
    command();
    UpdatePositionIndicator();
    PresentTerminalScreen();
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(name);
    bytes.push_back(Drain(terminal));
  }
  if (Median(bytes) == 0) Fail(std::string(name) + " wrote nothing to the terminal");
  std::printf("%s: median %ld bytes to the terminal per key over %d keys\n", name, Median(bytes), keys);
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  Terminal terminal = OpenTerminal(options.rows);
  setenv("TERM", "xterm-256color", 1);
  std::setlocale(LC_ALL, "C.UTF-8");

  MachineConfig machine;
  machine.rows = Byte(options.rows);
  StartViewerHere(ModuleFromSource(TutorialSource(options.module)), {Key::Esc}, machine);
  if (!OpenTerminalScreenOn(terminal.slave, terminal.slave)) Fail(TerminalScreenProblem());
  if (ScreenRows != options.rows) Fail("the viewer did not take the terminal's rows");
  PresentTerminalScreen();
  Drain(terminal);

  CountKey(terminal, "Down", LineDown, options.keys);
  CountKey(terminal, "PgDn", PageDown, options.keys);
  CloseTerminalScreen();
  close(terminal.slave);
  close(terminal.master);
  return 0;
}
