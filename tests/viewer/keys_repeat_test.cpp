// Enter as repeat search: after a search each plain Enter repeats it, F10 keeps
// that going, any other key ends it.
#include <gtest/gtest.h>

#include "core_harness.h"

namespace {

using namespace Key;

// Lines 30, 50 and 70 of 100 hold the text searched for.
const EmbeddedContent& NeedleModule() {
  ModulePlan plan = KeyModule(100);
  for (int n : {30, 50, 70}) plan.lines[std::size_t(n - 1)] = plan.lines[std::size_t(n - 1)].substr(0, 4) + " needle";
  static const EmbeddedContent& module = BuildModule(plan);
  return module;
}

std::vector<Word> Search() {
  std::vector<Word> keys = {Char('F')};
  for (char c : std::string("needle")) keys.push_back(Char(c));
  keys.push_back(Enter);  // the text
  keys.push_back(Enter);  // the scope: global, the default
  return keys;
}

int TopLineAfter(const std::vector<Word>& keys) {
  HeadlessResult result = RunOn(NeedleModule(), keys);
  EXPECT_FALSE(result.exited);
  return TopLineShown(result.screen);
}

TEST(EnterRepeatsSearch, UntilAnotherKeyIsPressed) {
  int first = TopLineAfter(Search());
  ASSERT_GT(first, 1);
  EXPECT_EQ(TopLineAfter(Keys({Search(), {Enter}})), first + 20);
  EXPECT_EQ(TopLineAfter(Keys({Search(), {Enter, Enter}})), first + 40);
  EXPECT_EQ(TopLineAfter(Keys({Search(), {F10, Enter}})), first + 20);
  EXPECT_EQ(TopLineAfter(Keys({Search(), {Char('r')}})), first + 20);
  // A Down in between ends it: the next Enter does nothing, R still repeats.
  EXPECT_EQ(TopLineAfter(Keys({Search(), {Down, Enter}})), first + 1);
  EXPECT_EQ(TopLineAfter(Keys({Search(), {Down, Enter, Enter}})), first + 1);
  EXPECT_EQ(TopLineAfter(Keys({Search(), {Down, Char('R')}})), first + 20);
}

}  // namespace
