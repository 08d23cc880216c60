// A global search over a full-size module that finds nothing: every line is
// expanded, upper-cased and searched, with the poll points every 80 lines.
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
#include "viewer/prompts.h"
#include "viewer/search.h"
#include "viewer/start_up.h"

namespace {

// content/ seen from this source file, tests/bench/.
std::string ModuleText(const char* name) {
  std::string here = __FILE__;
  std::ifstream in(here.substr(0, here.rfind('/')) + "/../../content/" + name);
  if (!in) throw std::runtime_error(std::string("cannot read content/") + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The viewer started on the module, past its section menu.
void StartViewer(const EmbeddedContent& module) {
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

void GlobalSearchWithoutHit(benchmark::State& state) {
  const EmbeddedContent& module = ModuleFromSource(ModuleText("module3.txt"));
  StartViewer(module);
  SearchTextUpper = "QZXJ NEVER THERE";
  RepeatSearchMode = 0;
  for (auto _ : state) {
    RangeFirstLine = 1;
    RangeLastLine = TotalLines;
    SearchLine = 1;
    Byte position = 0;
    if (ScanForSearchText(position) != ScanOutcome::NotFound) state.SkipWithError("found a hit");
  }
  state.counters["lines"] = TotalLines;
  state.SetItemsProcessed(state.iterations() * TotalLines);
}
BENCHMARK(GlobalSearchWithoutHit)->Unit(benchmark::kMicrosecond);

}  // namespace
