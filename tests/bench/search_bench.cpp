// A global search over a full-size module that finds nothing: every line is
// expanded, upper-cased and searched, with the poll points every 80 lines.
#include <benchmark/benchmark.h>

#include "store/line_access.h"
#include "tests/support/fixture_modules.h"
#include "tests/support/keystrokes.h"
#include "tests/support/viewer_in_process.h"
#include "viewer/prompts.h"
#include "viewer/search.h"
#include "viewer/search_scan.h"

namespace {

void GlobalSearchWithoutHit(benchmark::State& state) {
  StartViewerHere(ModuleFromSource(TutorialSource(3)), {Key::Esc});  // Esc answers the section menu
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
