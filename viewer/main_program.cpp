// The program's entry point: the run time and every unit started in a fixed
// order, the swap operations bound, then the viewer.
#include "viewer/main_program.h"

#include "exec/launcher.h"
#include "exec/resident_data.h"
#include "exec/swap_space.h"
#include "exec/swapped_exec.h"
#include "platform/console/console.h"
#include "platform/process/process.h"
#include "platform/runtime/printer_file.h"
#include "platform/runtime/runtime.h"
#include "screen/input.h"
#include "screen/timer.h"
#include "screen/windows.h"
#include "store/embedded.h"
#include "viewer/start_up.h"

namespace {

// The executable's header asks for exactly this much beyond its load image, as
// minimum and maximum alike, so that the block has a fixed size and the rest of
// memory stays free for a program run without swapping.
constexpr Word ExtraParagraphs = 1201;

// The run time's start-up: the process with the embedded content in its image.
void StartProcess() {
  const StaticBlock blocks[] = {
      {Embedded->indexRecord, &IndexRecordAddress},
      {Embedded->textBank1, &TextBank1Address},
      {Embedded->textBank2, &TextBank2Address},
  };
  CreateProcess(ViewerLoadImage(blocks));
}

}  // namespace

LoadImage ViewerLoadImage(std::span<const StaticBlock> blocks) {
  return LoadImage{.leadingBytes = ResidentBytes,
                   .minExtraParagraphs = ExtraParagraphs,
                   .maxExtraParagraphs = ExtraParagraphs,
                   .blocks = blocks,
                   .fileName = "VIEWER.EXE"};
}

void StartUnits() {
  ConsoleInit();
  PrinterFileInit();

  ScreenInit();
  WindowsInit();
  InputInit();
  TimerUnitInit();
  ViewerUnitInit();
  SwapUnitInit();

  ExecHook = ExecWithSwap;
  PrepareSwapHook = PrepareSwapSpace;
  ReleaseSwapHook = ReleaseSwapSpace;
  UseEms = 1;
}

void MainProgram() {
  StartProcess();
  StartUnits();
  RunViewer();
  Halt(0);
}
