// The swap space: EMS pages when they may be used and can be had, else a swap
// file on a drive with more free space than the region; released again after
// the run and by the exit procedure at the end.
#include "exec/swap_space.h"

#include "exec/resident_data.h"
#include "exec/swap_routines.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"

Byte UseEms = 1;
LongInt SwapBytes = 0;
Byte EmsInUse = 0;
Byte SwapFileInUse = 0;
Word EmsHandle = 0;
Word EmsFrameSeg = 0;
Word SwapFileHandle = 0;
ExitProcedure SwapExitSave = nullptr;

namespace {

constexpr LongInt EmsPageBytes = 16384;
constexpr Word NoEmsHandle = 0xFFFF;
constexpr std::size_t SwapNameLimit = 79;  // room for the NUL behind it

FarPtr SwapFileNameAddress;

// The region into EMS pages; false when no pages, or no page frame, can be had.
bool TakeEmsPages() {
  Word pages = Word((SwapBytes + EmsPageBytes - 1) / EmsPageBytes);
  EmsHandle = EmsAllocate(pages);
  if (EmsHandle == NoEmsHandle) return false;
  EmsInUse = 1;
  EmsFrameSeg = EmsPageFrame();
  if (EmsFrameSeg != 0) return true;
  EmsFree(EmsHandle);
  EmsInUse = 0;
  return false;
}

char SwapDriveLetter(const String& swapName) {
  if (Pos(ShortString<1>(":"), swapName) == 2) return char(UpCase(swapName[1]));
  return CurrentDriveLetter();
}

}  // namespace

ShortString<80>& SwapFileName() { return *FarAs<ShortString<80>>(SwapFileNameAddress); }
FarPtr SwapFileNamePlace() { return SwapFileNameAddress; }

LongInt PointerDistance(FarPtr a, FarPtr b) { return LongInt(Linear(a)) - LongInt(Linear(b)); }

void SwapUnitInit() {
  LoadResidentSwapData();
  SwapFileNameAddress = ReserveData(sizeof(ShortString<80>));
  EmsInUse = 0;
  SwapFileInUse = 0;
  SwapExitSave = ExitProc;
  ExitProc = SwapExitHandler;
}

void SwapExitHandler() {
  ExitProc = SwapExitSave;
  ReleaseSwapSpace();
}

bool PrepareSwapSpace(FarPtr lastToSave, String swapName) {
  if (EmsInUse || SwapFileInUse) return false;
  SwapBytes = PointerDistance(lastToSave, SwapRegionStart());
  if (SwapBytes <= 0) return false;
  if (UseEms && EmsPresent() && TakeEmsPages()) return true;
  if (swapName.Empty() || swapName.Length() > SwapNameLimit) return false;
  SwapFileName() = swapName;
  SwapFileName().Append(Byte(0));
  char drive = SwapDriveLetter(swapName);
  if (DiskFreeBytes(Byte(drive - 'A' + 1)) > SwapBytes) {
    SwapFileInUse = CreateSwapFile();
  } else {
    SwapFileInUse = 0;
  }
  return SwapFileInUse;
}

void ReleaseSwapSpace() {
  if (EmsInUse) {
    EmsFree(EmsHandle);
    EmsInUse = 0;
  } else if (SwapFileInUse) {
    DeleteSwapFile();
    SwapFileInUse = 0;
  }
}
