#include "prompts_in_process.h"

#include <gtest/gtest.h>

#include "platform/console.h"
#include "screen/input.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "tests/support/place_content.h"
#include "viewer/start_up.h"

void StartViewerHere(const EmbeddedContent& module, const std::vector<Word>& keys,
                     const MachineConfig& machine) {
  ResetMachine(machine);
  InstallHeadlessHost(keys);
  Embedded = &module;
  PlaceContentForTest(module);
  ConsoleInit();
  ScreenInit();
  WindowsInit();
  InputInit();
  ViewerInit();
}

ScreenSnapshot WhileWaiting(const std::function<void()>& step) {
  EXPECT_THROW(step(), KeysExhausted);
  return TakeScreenSnapshot();
}
