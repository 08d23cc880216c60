// The whole viewer with any keys: after every key it takes, inside its dialogs
// too, the view stays in its bounds; between commands no window is open and the
// status rows are as DrawStatusRows draws them; nothing leaves the scratch drive.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/headless/headless.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"
#include "screen/windows.h"
#include "tests/fuzz/fuzz_viewer_session.h"
#include "viewer/key_loop.h"
#include "viewer/start_up.h"

namespace {

constexpr std::size_t KeysPerInput = 400;

void CheckAfterKey() { RequireViewInvariants("after a key"); }

void CheckBetweenCommands() {
  RequireViewInvariants("between commands");
  FUZZ_REQUIRE(WindowDepth == 0, "between commands: " + std::to_string(WindowDepth) + " windows open");
  RequireStatusRowsIntact("between commands");
}

}  // namespace

// The first byte: bits 0-1 the module, bits 2-3 the adapter, bit 4 a printer
// that is ready (bound to a file). The rest are the keys.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const EmbeddedContent& module = FuzzModule(data[0] & 3);
  MachineConfig machine = ScratchMachine((data[0] >> 2) & 3);
  bool printerReady = (data[0] & 0x10) != 0;
  ScriptedKeys keys = FuzzKeys(data + 1, size - 1, KeysPerInput);

  EmptyScratchFolder();
  SetKeyObserver(CheckAfterKey);
  try {
    StartViewerProgram(module, machine, keys, printerReady);
    for (;;) {
      CheckBetweenCommands();
      if (!ViewerKeyStep()) break;
    }
    RestoreScreen();
    Halt(0);
  } catch (const KeysExhausted&) {
    RequireViewInvariants("when the keys ran out");
  } catch (const ProcessExit& end) {
    bool expected = end.code == 0 || (end.code == 255 && HasBreakKey(keys.keys));
    FUZZ_REQUIRE(expected, "the program ended with exit code " + std::to_string(end.code));
  }
  SetKeyObserver(nullptr);
  return 0;
}
