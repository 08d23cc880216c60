// Interrupt 21h: one table of 256 entries, filled from the service groups at
// every reset. A function no group answers fails with error 1.
#include <array>

#include "platform/dos/dos.h"
#include "platform/dos/dos_find.h"
#include "platform/dos/dos_functions.h"
#include "platform/machine/memory.h"
#include "platform/dos/memory_blocks.h"
#include "platform/process/process.h"

DosState Dos;

namespace {

std::array<InterruptHandler, 256> FunctionTable{};

void DosDispatch(Registers& regs) {
  // AH is a byte, so the index stays within the 256 entries.
  InterruptHandler handler = FunctionTable[regs.ah()];
  if (handler == nullptr) {
    DosFail(regs, ErrorInvalidFunction);
    return;
  }
  handler(regs);
}

void TerminateInterrupt(Registers&) { TerminateProcess(0); }

void FillFunctionTable() {
  // Cleared first, so a number no group lists reads as null, which DosDispatch tests for.
  FunctionTable.fill(nullptr);
  for (auto group : {FileHandleFunctions, DirectoryFunctions, FindFunctions, DiskFunctions, FcbFunctions,
                     MemoryFunctions, ProcessFunctions, DeviceFunctions}) {
    // Where two groups list the same number, the later group wins.
    for (const DosFunction& entry : group) FunctionTable[entry.function] = entry.handler;
  }
}

}  // namespace

// Letter case is ignored on both sides. The pointer leads into Dos.drives, so it must not be kept
// once ResetDos replaces that list.
DriveConfig* FindDrive(char letter) {
  char upper = char(UpCase(Byte(letter)));
  for (DriveConfig& drive : Dos.drives) {
    if (char(UpCase(Byte(drive.letter))) == upper) return &drive;
  }
  return nullptr;
}

void ResetDos(const MachineConfig& config) {
  // Comes first because it wipes the drives and handles set below.
  Dos = DosState{};
  Dos.drives = config.drives;
  Dos.currentDrive = char(UpCase(Byte(config.currentDrive)));
  Dos.childParagraphs = config.childParagraphs;
  Dos.childStaysResident = config.childStaysResident;
  // DOS programs expect handles 0 to 4 open from the start: input, output, error, auxiliary,
  // printer.
  Dos.handles[0].kind = Dos.handles[1].kind = Dos.handles[2].kind = HandleKind::Console;
  Dos.handles[3].kind = HandleKind::Null;
  Dos.handles[4].kind = HandleKind::Printer;
  Dos.dta = Ptr(DosDataSegment, DefaultDtaOffset);
  for (const DriveConfig& drive : Dos.drives) {
    // As a byte, a character below 'A' wraps high and fails the range test: '1' gives 240. Drive
    // C: gives 2, the offset at which function 1Bh looks for its media byte.
    Byte index = Byte(UpCase(Byte(drive.letter)) - 'A');
    if (index < 26) PokeByte(Ptr(DosDataSegment, Word(MediaBytesOffset + index)), drive.fixed ? 0xF8 : 0xF0);
  }
  ResetFindSearches();
  ResetMemoryBlocks();
  FillFunctionTable();
  InstallBiosHandler(0x20, TerminateInterrupt);
  InstallBiosHandler(0x21, DosDispatch);
  InstallBiosHandler(0x28, DosIdle);
}
