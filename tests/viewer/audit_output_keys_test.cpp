// T and P under each output permission: each starts its command only where the
// module allows it, and otherwise leaves the screen exactly as it was.
#include <gtest/gtest.h>

#include "core_harness.h"

namespace {

using namespace Key;

const EmbeddedContent& PermissionModule(Byte outputPermission) {
  ModulePlan plan = KeyModule(40);
  plan.sections = {{1, "Only section"}};
  plan.outputPermission = outputPermission;
  return BuildModule(plan);
}

TEST(OutputKeys, StartTheirCommandOnlyWhereThePermissionAllowsIt) {
  const std::string scopeQuestion = " <W>hole manuscript, <S>ection only";
  const std::string notReady = "Printer not ready";  // the headless printer is not ready
  struct Case {
    Byte permission;
    Word key;
    const std::string* shown;  // null: the key does nothing
  } cases[] = {
      {0, Char('t'), nullptr},        {0, Char('p'), nullptr},
      {1, Char('t'), nullptr},        {1, Char('p'), &notReady},
      {2, Char('t'), &scopeQuestion}, {2, Char('p'), nullptr},
      {3, Char('T'), &scopeQuestion}, {3, Char('P'), &notReady},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "permission " << int(c.permission) << ", key " << char(c.key));
    HeadlessResult before = RunOn(PermissionModule(c.permission), {});
    HeadlessResult after = RunOn(PermissionModule(c.permission), {c.key});
    ASSERT_FALSE(after.exited);
    if (c.shown == nullptr) {
      EXPECT_EQ(after.screen.cells, before.screen.cells);
    } else {
      EXPECT_NE(after.screen.Text(25).find(*c.shown), std::string::npos) << after.screen.Text(25);
      EXPECT_EQ(after.screen.Text(2), before.screen.Text(2));
    }
  }
}

}  // namespace
