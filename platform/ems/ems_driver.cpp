// Interrupt 67h, the expanded memory driver: status in AH, 0 for success.
#include <array>

#include "platform/dos/dos.h"
#include "platform/ems/ems_pages.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"

namespace {

// 40h: the driver's status.
void GetStatus(Registers& regs) { regs.set_ah(EmsOk); }

// 41h: BX the segment of the page frame.
void GetPageFrame(Registers& regs) {
  if (!EmsConfiguration().hasPageFrame) return regs.set_ah(EmsInternalError);
  regs.bx = EmsFrameSegment;
  regs.set_ah(EmsOk);
}

// 42h: BX free pages, DX all pages.
void GetPageCounts(Registers& regs) {
  regs.bx = EmsFreePages();
  regs.dx = EmsTotalPages();
  regs.set_ah(EmsOk);
}

// 43h: BX pages; DX the new handle.
void AllocatePages(Registers& regs) {
  Word handle = 0;
  Byte status = AllocateEmsPages(regs.bx, handle);
  if (status == EmsOk) regs.dx = handle;
  regs.set_ah(status);
}

// 44h: physical page AL shows logical page BX of handle DX.
void MapPage(Registers& regs) { regs.set_ah(MapEmsPage(regs.dx, regs.al(), regs.bx)); }

// 45h: frees the pages of handle DX.
void FreePages(Registers& regs) { regs.set_ah(FreeEmsPages(regs.dx)); }

// 47h and 48h: the page map saved and restored for handle DX.
void SavePageMap(Registers& regs) { regs.set_ah(SaveEmsPageMap(regs.dx)); }
void RestorePageMap(Registers& regs) { regs.set_ah(RestoreEmsPageMap(regs.dx)); }

struct EmsFunction {
  Byte function;
  InterruptHandler handler;
};
constexpr EmsFunction Functions[] = {
    {0x40, GetStatus},   {0x41, GetPageFrame}, {0x42, GetPageCounts},
    {0x43, AllocatePages}, {0x44, MapPage},    {0x45, FreePages},
    {0x47, SavePageMap}, {0x48, RestorePageMap},
};

constexpr Byte EmsFunctionUndefined = 0x84;

void EmsDispatch(Registers& regs) {
  for (const EmsFunction& entry : Functions) {
    if (entry.function == regs.ah()) return entry.handler(regs);
  }
  regs.set_ah(EmsFunctionUndefined);
}

}  // namespace

void ResetEms(const MachineConfig& config) {
  ResetEmsPages(config.ems);
  if (config.ems.present) InstallBiosHandler(0x67, EmsDispatch);
}
