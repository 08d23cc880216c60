// Interrupt 21h, memory: 48h allocate, 49h free, 4Ah resize.
#include "platform/dos/dos_functions.h"
#include "platform/dos/memory_blocks.h"

namespace {

// 48h: BX paragraphs; AX the block's segment, or error 8 with BX the largest free block.
void AllocateMemory(Registers& regs) {
  Word segment = 0, largest = 0;
  Word error = AllocateBlock(regs.bx, Dos.currentPsp, segment, largest);
  if (error != 0) {
    DosFail(regs, error);
    regs.bx = largest;
    return;
  }
  regs.ax = segment;
  DosSucceed(regs);
}

// 49h: the block at ES.
void FreeMemory(Registers& regs) {
  Word error = FreeBlock(regs.es);
  if (error != 0) return DosFail(regs, error);
  DosSucceed(regs);
}

// 4Ah: the block at ES to BX paragraphs; a failed grow gives BX the largest size possible.
void ResizeMemory(Registers& regs) {
  Word largest = 0;
  Word error = ResizeBlock(regs.es, regs.bx, largest);
  if (error != 0) {
    DosFail(regs, error);
    regs.bx = largest;
    return;
  }
  DosSucceed(regs);
}

constexpr DosFunction Functions[] = {
    {0x48, AllocateMemory},
    {0x49, FreeMemory},
    {0x4A, ResizeMemory},
};

}  // namespace

const std::span<const DosFunction> MemoryFunctions = Functions;
