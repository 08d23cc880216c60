/*
 * Runs the viewer inside the calling process on a headless host, either started up to ViewerInit
 * or from MainProgram to its end. The machine, its host and the process with its content come
 * before the units' start-up calls.
 */
#include "tests/support/viewer_in_process.h"

#include "host/headless/headless.h"
#include "platform/console/console.h"
#include "platform/process/process.h"
#include "screen/input.h"
#include "screen/video.h"
#include "screen/windows.h"
#include "tests/support/place_content.h"
#include "viewer/main_program.h"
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

bool RunMainProgramHere(const EmbeddedContent& module) {
  Embedded = &module;
  try {
    MainProgram();
  } catch (const KeysExhausted&) {
    return false;
  } catch (const ProcessExit&) {
    // An exit arrives as an exception and counts as an end, just like a plain return.
    return true;
  }
  return true;
}
