/*
 * Takes running out of scripted keys as waiting, and snapshots the screen even if that expectation
 * fails.
 */
#include "prompts_in_process.h"

#include <gtest/gtest.h>

ScreenSnapshot WhileWaiting(const std::function<void()>& step) {
  EXPECT_THROW(step(), KeysExhausted);
  return TakeScreenSnapshot();
}
