// The program's entry point: the run time and every unit started in a fixed
// order, the swap operations bound, then the viewer.
#include "exec/launcher.h"
#include "exec/swap_space.h"
#include "exec/swapped_exec.h"
#include "platform/console.h"
#include "platform/printer_file.h"
#include "platform/process.h"
#include "platform/runtime.h"
#include "screen/input.h"
#include "screen/timer.h"
#include "screen/windows.h"
#include "store/embedded.h"
#include "viewer/start_up.h"

namespace {

// The run time's start-up: the process with the embedded content in its image.
void StartProcess() {
  const StaticBlock blocks[] = {
      {Embedded->indexRecord, &IndexRecordAddress},
      {Embedded->textBank1, &TextBank1Address},
      {Embedded->textBank2, &TextBank2Address},
  };
  CreateProcess(blocks);
}

}  // namespace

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
