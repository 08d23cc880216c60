// The key-to-screen path of the viewer on a full-size module: a page step
// (every text row drawn from its bank bytes) and a line step (the rows moved
// through the console, one row drawn).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "host/headless.h"
#include "platform/console.h"
#include "screen/input.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "store/line_access.h"
#include "tests/support/fixture_modules.h"
#include "tests/support/place_content.h"
#include "viewer/key_loop.h"
#include "viewer/start_up.h"
#include "viewer/text_display.h"

namespace {

std::string ModuleText(const char* name) {
  std::string here = __FILE__;
  std::ifstream in(here.substr(0, here.rfind('/')) + "/../../content/" + name);
  if (!in) throw std::runtime_error(std::string("cannot read content/") + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The viewer started on module 3, past its section menu.
void StartViewer() {
  static const EmbeddedContent& module = ModuleFromSource(ModuleText("module3.txt"));
  ResetMachine(MachineConfig{});
  InstallHeadlessHost({0x011B});
  Embedded = &module;
  PlaceContentForTest(module);
  ConsoleInit();
  ScreenInit();
  WindowsInit();
  InputInit();
  ViewerInit();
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
