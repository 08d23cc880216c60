// Interrupt 21h, process: 4B00h load and execute, 4Ch end, 4Dh the child's exit
// code. The child runs on the host; in the emulated PC it holds the largest
// free block, which it overwrites as a program's use would.
#include <algorithm>

#include "platform/dos/dos_exec_host.h"
#include "platform/dos/dos_functions.h"
#include "platform/dos/drive_paths.h"
#include "platform/machine/host.h"
#include "platform/machine/memory.h"
#include "platform/dos/memory_blocks.h"
#include "platform/process/process.h"
#include "platform/process/process_prefix.h"

namespace {

// The load-and-execute parameter block at ES:BX.
struct ExecParameterBlock {
  LeWord environment;  // 0 for the caller's own
  LeFarPtr tail;
  LeFarPtr fcb1;
  LeFarPtr fcb2;
};
static_assert(sizeof(ExecParameterBlock) == 14 && alignof(ExecParameterBlock) == 1);

constexpr Word PrefixParagraphs = 16;
constexpr Word ResidentChildParagraphs = 0x40;  // what a child that stays resident keeps

// Bytes that differ from paragraph to paragraph, so a byte left unrestored shows.
void OverwriteAsChildWould(Word segment, Word paragraphs) {
  for (Word p = PrefixParagraphs; p < paragraphs; ++p) {
    Byte* bytes = HostAddress(Ptr(Word(segment + p), 0));
    for (Word i = 0; i < 16; ++i) bytes[i] = Byte(0xA5 ^ (p * 16 + i) ^ (p >> 4));
  }
}

std::string TailText(FarPtr tail) {
  Byte length = std::min(PeekByte(tail), MaxTailLength);
  std::string text;
  for (Byte i = 0; i < length; ++i) text.push_back(char(PeekByte(Offset(tail, Word(1 + i)))));
  return text;
}

void LoadAndExecute(Registers& regs) {
  if (regs.al() != 0) return DosFail(regs, ErrorInvalidFunction);
  ResolvedPath path = ResolvePathAt(Ptr(regs.ds, regs.dx));
  if (path.error != 0) return DosFail(regs, path.error);
  if (path.device != DeviceKind::None || path.components.empty()) return DosFail(regs, ErrorAccessDenied);
  if (!path.stat) return DosFail(regs, ErrorFileNotFound);
  if (path.stat->isDirectory) return DosFail(regs, ErrorAccessDenied);

  if (Host().processes == nullptr) return DosFail(regs, ErrorBadFormat);  // nothing can run a program

  const auto* block = FarAs<ExecParameterBlock>(Ptr(regs.es, regs.bx));
  FreeBlockInfo largest = LargestFreeBlock();
  if (largest.size < Dos.childParagraphs) return DosFail(regs, ErrorNotEnoughMemory);
  Word child = largest.segment, ignored = 0;
  AllocateBlock(largest.size, child, child, ignored);
  BlockHeader(child)->owner = child;

  Word parent = Dos.currentPsp;
  Word environment = block->environment != 0 ? Word(block->environment)
                                             : Word(FarAs<ProgramSegmentPrefix>(Ptr(parent, 0))->environment);
  std::string tail = TailText(block->tail);
  ProgramSegmentPrefix* psp = WritePrefix(child, parent, environment, Word(child + largest.size), tail);
  std::copy_n(HostAddress(block->fcb1), 16, psp->fcb1);
  std::copy_n(HostAddress(block->fcb2), 16, psp->fcb2);
  OverwriteAsChildWould(child, largest.size);

  Dos.currentPsp = child;
  ChildRun run = Host().processes->Run(path.hostPath, SplitCommandTail(tail), HostEnvironment(environment));
  Dos.currentPsp = parent;

  if (run.error != 0) {
    FreeBlock(child);
    return DosFail(regs, LoadErrorFromHost(run.error));
  }
  Dos.lastExitCode = Byte(run.exitCode);
  if (Dos.childStaysResident) {
    ResizeBlock(child, ResidentChildParagraphs, ignored);
  } else {
    FreeBlock(child);
  }
  DosSucceed(regs);
}

// 4Ch: ends the process with exit code AL.
void EndProcess(Registers& regs) { TerminateProcess(regs.al()); }

// 4Dh: AL the exit code of the last child, AH 0 (a normal end).
void ChildExitCode(Registers& regs) {
  regs.ax = Dos.lastExitCode;
  DosSucceed(regs);
}

constexpr DosFunction Functions[] = {
    {0x4B, LoadAndExecute},
    {0x4C, EndProcess},
    {0x4D, ChildExitCode},
};

}  // namespace

const std::span<const DosFunction> ProcessFunctions = Functions;
