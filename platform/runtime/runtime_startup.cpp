// The run time's start-up: its data areas, the standard files, the vectors it
// takes over and its own handlers for three of them.
#include <array>

#include "platform/machine/interrupts.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/runtime_heap.h"
#include "platform/runtime/runtime_internal.h"

namespace {

constexpr std::array<Byte, 18> TakenOverVectors = {0x00, 0x02, 0x1B, 0x23, 0x24, 0x34,
                                                   0x35, 0x36, 0x37, 0x38, 0x39, 0x3A,
                                                   0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x75};
std::array<FarPtr, 18> SavedVectors;
bool VectorsSwapped = false;

void DivisionHandler(Registers&) { RunErrorAt(200, RunTimeRoutine::DivisionHandler); }
void CtrlCHandler(Registers&) { Halt(255); }
// A critical error fails the DOS call at once, without asking the user.
void CriticalErrorHandler(Registers& regs) { regs.set_al(3); }

void InstallRunTimeHandler(Byte vector, RunTimeRoutine routine, InterruptHandler handler) {
  FarPtr code = RunTimeCodeAddress(routine);
  RegisterHandler(code, handler);
  SetIntVec(vector, code);
}

void OpenStandardFile(TextFile& f, Word handle, TextFile::Mode mode) {
  Assign(f, "");
  f.handle = handle;
  f.mode = mode;
  f.device = IsCharacterDevice(handle);
}

}  // namespace

RunTimeData RunTimeArea;

FarPtr RunTimeCodeAddress(RunTimeRoutine routine) {
  FarPtr start = Normalized(LeadingPartEnd());
  return Ptr(Word(start.segment + (start.offset ? 1 : 0)), Word(routine));
}

void ReserveRunTimeData() {
  RunTimeArea.path = ReserveData(PathBufferBytes);
  RunTimeArea.transfer = ReserveData(TransferBufferBytes);
  RunTimeArea.directory = ReserveData(DirectoryBufferBytes);
  RunTimeArea.dta = ReserveData(DtaBytes);
  RunTimeArea.execBlock = ReserveData(ExecBlockBytes);
  RunTimeArea.execTail = ReserveData(ExecTailBytes);
  RunTimeArea.fcb1 = ReserveData(FcbBytes);
  RunTimeArea.fcb2 = ReserveData(FcbBytes);
}

void RunTimeStartup(FarPtr heapOrg, FarPtr heapEnd) {
  ReserveRunTimeData();
  InitHeap(heapOrg, heapEnd);
  ExitProc = nullptr;
  ExitCode = 0;
  InOutRes = 0;
  DosError = 0;
  OpenStandardFile(Input, 0, TextFile::Mode::Input);
  OpenStandardFile(Output, 1, TextFile::Mode::Output);
  for (std::size_t i = 0; i < TakenOverVectors.size(); ++i)
    SavedVectors[i] = GetIntVec(TakenOverVectors[i]);
  VectorsSwapped = false;
  InstallRunTimeHandler(0x00, RunTimeRoutine::DivisionHandler, DivisionHandler);
  InstallRunTimeHandler(0x23, RunTimeRoutine::CtrlCHandler, CtrlCHandler);
  InstallRunTimeHandler(0x24, RunTimeRoutine::CriticalErrorHandler, CriticalErrorHandler);
}

void SwapVectors() {
  for (std::size_t i = 0; i < TakenOverVectors.size(); ++i) {
    FarPtr current = GetIntVec(TakenOverVectors[i]);
    SetIntVec(TakenOverVectors[i], SavedVectors[i]);
    SavedVectors[i] = current;
  }
  VectorsSwapped = !VectorsSwapped;
}

void RestoreStartupVectors() {
  if (!VectorsSwapped) SwapVectors();
}
