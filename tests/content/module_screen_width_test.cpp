// Every line of the three modules fits the 80 columns of the screen as the
// viewer shows it: a program line without its marker, a screen-only line
// without "-C-", the page mark taking no column, behind the module's indent.
#include <gtest/gtest.h>

#include <string>

#include "tests/content/built_modules.h"

namespace {

std::string ShownText(const BuiltModule& module, const StoredLine& line) {
  std::string text = ExpandedText(module, line, false);
  const std::string program = ProgramMarker.Str(), screenOnly = ScreenOnlyMarker.Str();
  if (text.starts_with(program)) {
    const auto close = text.find(']');
    text.erase(0, close == std::string::npos ? text.size() : close + 1);
  } else if (text.starts_with(screenOnly)) {
    text.erase(0, screenOnly.size());
  }
  std::erase(text, '~');
  return std::string(RecordOf(module).Indent, ' ') + text;
}

class ModuleScreenWidth : public testing::TestWithParam<int> {};

TEST_P(ModuleScreenWidth, EveryLineFitsTheScreen) {
  const BuiltModule& module = TutorialModule(GetParam());
  ASSERT_TRUE(module.outcome.blocks) << module.error;
  for (int n = 1; n <= int(module.lines.size()); ++n) {
    const std::string shown = ShownText(module, module.lines[n - 1]);
    EXPECT_LE(shown.size(), 80u) << "line " << n << " is cut on the screen: " << shown;
  }
}

INSTANTIATE_TEST_SUITE_P(Tutorial, ModuleScreenWidth, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& param) {
                           return "Module" + std::to_string(param.param);
                         });

}  // namespace
