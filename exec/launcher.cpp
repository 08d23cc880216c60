// The launcher: finds the program, chooses the swap file, and runs the program
// through the swap hooks, or without swapping when no swap space can be had.
#include "exec/launcher.h"

#include "exec/launch_steps.h"
#include "exec/swapped_exec.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"

Word RunResult = 0;
PrepareSwapProcedure PrepareSwapHook = nullptr;
ExecProcedure ExecHook = nullptr;
ReleaseSwapProcedure ReleaseSwapHook = nullptr;

namespace {

constexpr Word NotFound = 2;
// What DOS says of a path longer than it takes: the run fails, and the program
// that the path cut short would name never runs.
constexpr Word PathDoesNotFit = 3;
constexpr std::size_t FoundPathLimit = 80, SwappedPathLimit = 63, UnswappedPathLimit = 79;

// The launch's working strings, in its frame at the top of the viewer's stack:
// they are swapped out and back with the rest of the viewer.
struct LaunchFrame {
  String ProgramName;
  String ArgumentText;
};
static_assert(alignof(LaunchFrame) == 1);

FarPtr ViewerStackTop() {
  Word stackSegment = Word(PrefixSegment() + LoadImageParagraphs() + UninitialisedDataParagraphs);
  return Ptr(stackSegment, Word(StackParagraphs * 16));
}

// The name itself (any kind of entry), else along PATH, a bare name also with
// ".com" and ".exe"; a name found along PATH is expanded. The outcome: 0 when
// found, else what RunResult becomes.
Word FindProgram(String& name) {
  bool bare = Pos(ShortString<1>("."), name) == 0;
  SearchRec entry;
  FindFirst(name.View(), AnyFileAttr, entry);
  if (DosError == 0) return 0;
  String pathList = GetEnv("PATH");
  String found = FSearch(name.View(), pathList.View());
  if (found.Empty() && bare) found = FSearch((name + ".com").View(), pathList.View());
  if (found.Empty() && bare) found = FSearch((name + ".exe").View(), pathList.View());
  if (found.Empty()) return NotFound;
  if (found.Length() > FoundPathLimit) return PathDoesNotFit;
  name = FExpand(found.View());
  return 0;
}

void RunWithoutSwap(const LaunchFrame& frame) {
  SwapVectors();
  Exec(frame.ProgramName.View(), frame.ArgumentText.View());
  SwapVectors();
  RunResult = Word(DosError);
}

}  // namespace

void LaunchProgram(String programName, String argumentText) {
  FarPtr framePlace = Offset(ViewerStackTop(), Word(-Integer(sizeof(LaunchFrame))));
  LaunchFrame& frame = *FarAs<LaunchFrame>(framePlace);
  StackInUse = framePlace;
  frame.ProgramName = programName;
  frame.ArgumentText = argumentText;

  RunResult = FindProgram(frame.ProgramName);
  if (RunResult == 0 && frame.ProgramName.Length() > UnswappedPathLimit) RunResult = PathDoesNotFit;
  if (RunResult == 0) {
    ShortString<16> swapPath = ChooseSwapFilePath(ChooseSwapRoot());
    if (PrepareSwapHook(HeapPtr(), swapPath)) {
      if (frame.ProgramName.Length() > SwappedPathLimit) {
        RunResult = PathDoesNotFit;
      } else {
        SwapVectors();
        RunResult = ExecHook(frame.ProgramName, frame.ArgumentText);
        SwapVectors();
      }
      ReleaseSwapHook();
    } else {
      RunWithoutSwap(frame);
    }
  }
  StackInUse = ViewerStackTop();
}
