// The swapped run: the region out to the EMS pages or the swap file, the block
// shrunk to the resident part, the child loaded and run from the resident data,
// the block grown back and the region read back in. From the shrink until the
// region is back only the resident data is used.
#include "exec/swapped_exec.h"

#include <algorithm>
#include <cstring>

#include "exec/resident_data.h"
#include "exec/swap_space.h"
#include "exec/swap_transfer.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"

FarPtr StackInUse;

namespace {

// 63 characters and the NUL fill the 64 bytes of ExecPath; longer paths are cut.
constexpr Word ExecPathLimit = 63;
// The length byte, 126 characters and the carriage return fill the 128 bytes of CommandTail.
constexpr Byte TailLimit = 126;
// Rounded up, so that a partly used last paragraph stays in the block.
constexpr Word ResidentParagraphs = (ResidentBytes + 15) / 16;
constexpr Word EnvironmentField = 0x2C;

ResidentSwapDataRecord& Data() { return ResidentSwapData(); }

void SwitchStack(FarPtr to) {
  DisableInterrupts();
  StackInUse = to;
  EnableInterrupts();
}

FarPtr PrivateStackTop() { return PlaceOf(Data().PrivateStack + PrivateStackBytes); }

// Must run before the block shrinks: both strings lie in the memory that is then given up to the
// child.
void CopyArgumentsIntoResidentData() {
  const String& path = *FarAs<String>(Data().PathArg);
  const String& tail = *FarAs<String>(Data().TailArg);
  Word pathLength = std::min<Word>(ExecPathLimit, path.Length());
  std::memcpy(Data().ExecPath, path.chars, pathLength);
  Data().ExecPath[pathLength] = 0;
  Byte tailLength = std::min(TailLimit, tail.Length());
  Data().CommandTail[0] = tailLength;
  std::memcpy(Data().CommandTail + 1, tail.chars, tailLength);
  // The carriage return ends the tail but is not counted: six characters give a length byte of 6
  // and the return at index 7.
  Data().CommandTail[1 + tailLength] = 0x0D;
}

// The memory control block lies one paragraph before the PSP and holds the block's size in
// paragraphs at offset 3.
Word ViewerBlockSize() { return PeekWord(Ptr(Word(Data().ResidentPsp - 1), 3)); }

bool ResizeViewerBlock(Word paragraphs) {
  Registers regs;
  regs.ax = 0x4A00;
  regs.es = Data().ResidentPsp;
  regs.bx = paragraphs;
  MsDos(regs);
  return !regs.carry();
}

// Function 29h, leading separators skipped; gives where the parse stopped.
Word ParseIntoFcb(FarPtr from, Byte* fcb) {
  FarPtr place = PlaceOf(fcb);
  Registers regs;
  regs.ax = 0x2901;
  regs.ds = from.segment;
  regs.si = from.offset;
  regs.es = place.segment;
  regs.di = place.offset;
  MsDos(regs);
  return regs.si;
}

void LoadAndExecute() {
  ExecParamBlockRecord& block = Data().ExecParamBlock;
  block.EnvSeg = PeekWord(Ptr(Data().ResidentPsp, EnvironmentField));
  FarPtr tail = PlaceOf(Data().CommandTail);
  block.TailPtr = tail;
  block.Fcb1Ptr = PlaceOf(Data().Fcb1);
  // The first two words of the tail become the child's two FCBs; the second parse starts where the
  // first stopped.
  Word next = ParseIntoFcb(Offset(tail, 1), Data().Fcb1);
  block.Fcb2Ptr = PlaceOf(Data().Fcb2);
  ParseIntoFcb(FarPtr{next, tail.segment}, Data().Fcb2);

  FarPtr path = PlaceOf(Data().ExecPath);
  FarPtr parameters = PlaceOf(&block);
  Registers regs;
  regs.ax = 0x4B00;
  regs.ds = path.segment;
  regs.dx = path.offset;
  regs.es = parameters.segment;
  regs.bx = parameters.offset;
  MsDos(regs);
  // Tells only whether the child could be loaded and run: DOS's error code, or 0. The child's own
  // exit code is not fetched.
  Data().ExecResult = regs.carry() ? regs.ax : Word(0);
}

void BringViewerBack() {
  // The block has to grow first, since until then the region's memory does not belong to the
  // viewer.
  if (!ResizeViewerBlock(Data().SavedBlockSize)) EndProcessAtOnce(255);
  // The move out has counted BytesLeft down to zero, so it is set anew.
  Data().BytesLeft = LongWord(LongInt(Data().ResidentSwapBytes));
  if (Data().SwapMedium == 0) {
    SwapInFromFile();
  } else {
    SwapInFromEms();
  }
}

bool SwapOut() {
  if (EmsInUse) return SwapOutToEms();
  if (SwapFileInUse) return SwapOutToFile();
  return false;
}

}  // namespace

// Runs the child in the order that keeps the viewer recoverable: fill the resident data, move the
// region out, copy the arguments, shrink the block, run, then undo it all. Both strings must lie
// in the PC's memory, or PlaceOf throws.
Word ExecWithSwap(String& path, String& cmdLine) {
  ResidentSwapDataRecord& data = Data();
  // This result stands when the region cannot be moved out or the block cannot be shrunk, as no
  // child runs then.
  data.ExecResult = 1;
  data.PathArg = PlaceOf(&path);
  data.TailArg = PlaceOf(&cmdLine);
  data.CallerStack[0] = StackInUse.offset;
  data.CallerStack[1] = StackInUse.segment;
  data.ResidentSwapBytes = LongWord(SwapBytes);
  data.ResidentEmsHandle = EmsHandle;
  data.ResidentFrameSeg = EmsFrameSeg;
  data.ResidentFileHandle = SwapFileHandle;
  data.ResidentPsp = PrefixSegment();
  data.BytesLeft = LongWord(SwapBytes);

  if (SwapOut()) {
    CopyArgumentsIntoResidentData();
    data.SavedBlockSize = ViewerBlockSize();
    SwitchStack(PrivateStackTop());
    // When the shrink fails, the region is still intact in memory, so nothing is read back.
    if (ResizeViewerBlock(ResidentParagraphs)) {
      LoadAndExecute();
      // Set again because load and execute need not preserve the stack registers.
      SwitchStack(PrivateStackTop());
      BringViewerBack();
    }
  }
  // Reached on every path that returns; the saved pointer is in the resident data, which is never
  // swapped.
  SwitchStack(FarPtr{data.CallerStack[0], data.CallerStack[1]});
  return data.ExecResult;
}
