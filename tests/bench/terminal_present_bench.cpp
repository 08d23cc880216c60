// The cost of drawing the emulated screen on the terminal at Present: nothing
// changed (the idle call), a one-line scroll of the text rows, and a new page.
// The terminal is a pseudo-terminal of the benchmark's own whose output a
// thread reads and throws away.
#include <benchmark/benchmark.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "host/terminal/terminal_screen.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"

namespace {

// A pseudo-terminal of 80x25 with the screen opened on its slave side, for the length of one
// benchmark. The machine is reset for each object, so no benchmark starts with the rows another
// one drew.
class BenchTerminal {
 public:
  BenchTerminal() {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    openpty(&master_, &slave_, nullptr, nullptr, &size);
    // Without a reader the pseudo-terminal's buffer would fill up, and Present would block in the
    // middle of a measurement.
    drain_ = std::thread([this] {
      char buffer[8192];
      while (!stop_ && read(master_, buffer, sizeof buffer) > 0) {
      }
    });
    setenv("TERM", "xterm-256color", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
    ResetMachine(MachineConfig{});
    opened_ = OpenTerminalScreenOn(slave_, slave_);
  }
  ~BenchTerminal() {
    CloseTerminalScreen();
    // The screen is closed while its output is still being read. Closing the slave then wakes a
    // read that is waiting on the master, and the master is closed only after the join, when the
    // thread no longer uses it.
    stop_ = true;
    close(slave_);
    drain_.join();
    close(master_);
  }
  bool opened() const { return opened_; }

 private:
  int master_ = -1, slave_ = -1;
  std::atomic<bool> stop_{false};
  std::thread drain_;
  bool opened_ = false;
};

// Rows count from 1 and take 80 cells of two bytes, character then attribute: row 2 begins at
// offset 160, row 25 at 3840.
Byte* Row(int row) { return HostAddress(Ptr(CurrentVideoState().segment, Word((row - 1) * 160))); }

void WriteRow(int row, const std::string& text, Byte attribute) {
  Byte* cells = Row(row);
  for (int column = 0; column < 80; ++column) {
    // Blanks fill the rest of the row, so nothing of a longer text stays behind.
    cells[column * 2] = Byte(column < int(text.size()) ? text[std::size_t(column)] : ' ');
    cells[column * 2 + 1] = attribute;
  }
}

std::string LineText(long n) {
  return "line " + std::to_string(n) + ": the quick brown fox jumps over the lazy dog, " + std::to_string(n * 7);
}

void DrawPage(long first) {
  WriteRow(1, "status row", 0x70);
  for (int row = 2; row <= 24; ++row) WriteRow(row, LineText(first + row), 0x1E);
  WriteRow(25, "bottom status row", 0x70);
}

void BM_PresentUnchanged(benchmark::State& state) {
  BenchTerminal terminal;
  if (!terminal.opened()) return state.SkipWithError("no terminal");
  DrawPage(0);
  // Draws the page before timing starts, so that the timed calls find nothing changed.
  PresentTerminalScreen();
  for (auto _ : state) PresentTerminalScreen();
}
BENCHMARK(BM_PresentUnchanged);

void BM_PresentOneLineScroll(benchmark::State& state) {
  BenchTerminal terminal;
  if (!terminal.opened()) return state.SkipWithError("no terminal");
  DrawPage(0);
  PresentTerminalScreen();
  long top = 0;
  for (auto _ : state) {
    // Rows 3 to 24 move up by one. The two ranges overlap, which memmove allows and memcpy does
    // not. Row 24 then gets the next line: 25 in the first round, after the 24 that DrawPage left
    // there.
    std::memmove(Row(2), Row(3), 22 * 160);
    WriteRow(24, LineText(++top + 24), 0x1E);
    PresentTerminalScreen();
  }
}
BENCHMARK(BM_PresentOneLineScroll);

void BM_PresentNewPage(benchmark::State& state) {
  BenchTerminal terminal;
  if (!terminal.opened()) return state.SkipWithError("no terminal");
  long page = 0;
  for (auto _ : state) {
    DrawPage(page += 23);
    PresentTerminalScreen();
  }
}
BENCHMARK(BM_PresentNewPage);

}  // namespace
