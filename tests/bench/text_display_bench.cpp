// The key-to-screen path of the viewer on a full-size module: a page step
// (every text row drawn from its bank bytes) and a line step (the rows moved
// through the console, one row drawn).
#include <benchmark/benchmark.h>

#include "store/line_access.h"
#include "tests/support/fixture_modules.h"
#include "tests/support/keystrokes.h"
#include "tests/support/viewer_in_process.h"
#include "viewer/scroll_commands.h"
#include "viewer/start_up.h"

namespace {

// The viewer started on module 3, past its section menu (Esc answers it).
void StartViewer() {
  static const EmbeddedContent& module = ModuleFromSource(TutorialSource(3));
  StartViewerHere(module, {Key::Esc});
}

void PageDownRedraw(benchmark::State& state) {
  StartViewer();
  for (auto _ : state) {
    if (TopLine + ScreenRows - 3 >= TotalLines) GoToStart();
    PageDown();
  }
  state.counters["lines"] = TotalLines;
}
BENCHMARK(PageDownRedraw)->Unit(benchmark::kMicrosecond);

void LineDownScroll(benchmark::State& state) {
  StartViewer();
  for (auto _ : state) {
    if (TopOffset + ScreenRows - 2 >= TotalLines) GoToStart();
    LineDown();
  }
}
BENCHMARK(LineDownScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
