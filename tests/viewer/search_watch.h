#pragma once
// The viewer run in this process with its host watched: the screen at every
// poll of the keyboard and at every delay, which the last screen alone cannot show.
#include <vector>

#include "host/headless/headless.h"
#include "store/embedded.h"

struct DelaySeen {
  unsigned milliseconds;
  ScreenSnapshot screen;  // as it stood when the delay began
};

struct WatchedRun {
  std::vector<ScreenSnapshot> polls;
  std::vector<DelaySeen> delays;
  ScreenSnapshot last;
  bool exited = false;
};

// The whole program, from MainProgram until it ends or waits for a key the
// script does not have. The search state starts as in a fresh program.
WatchedRun RunWatched(const EmbeddedContent& module, const std::vector<Word>& keys);
