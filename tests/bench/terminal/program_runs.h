#pragma once
// One run of each program, fresh, through the same steps: start-up, (the
// viewer's Esc past its menu,) Down, ten more Downs, PgDn, End, a search for
// the word, back to the top and a burst of 1,000 Downs in one write, quit;
// the peak resident set is read just before the quit key.
#include <optional>
#include <string>

#include "tests/bench/terminal/module_text.h"
#include "tests/bench/terminal/settle.h"
#include "tests/bench/terminal/tmux_server.h"

struct RunSteps {
  Step startUp;
  std::optional<Step> escToFirstPage;  // the viewer only: less opens on its first page
  Step down;
  Step nextDowns;  // the mean of ten more, each settled: other rows come in than the first one's
  Step pageDown;
  Step end;
  Step search;  // from the key that starts the scan to the hit on the screen
  Step burst;   // 1,000 Downs in one write, from the top
  std::string burstEnd;  // where the burst ended, as the program tells it
  Step quit;
  double peakKib = 0;
};

RunSteps RunViewerOnce(const BenchTmux& server, const ModuleText& module, int rows,
                       const std::string& session);
RunSteps RunLessOnce(const BenchTmux& server, const ModuleText& module, int rows,
                     const std::string& session);
