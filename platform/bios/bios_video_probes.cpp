// The services an EGA or VGA BIOS adds, by which programs tell the adapters
// apart: a CGA or monochrome BIOS leaves the registers as they were.
#include "platform/bios/bios_data_area.h"
#include "platform/bios/bios_video.h"

namespace {
// Function 12h, BL = 10h, on a colour EGA with 256 KiB: no feature bits, switches 9.
constexpr Byte EgaMemory256K = 0x03;
constexpr Word EgaFeaturesAndSwitches = 0x0009;
// Function 1C00h: the save buffer the emulated adapter's state would need, in 64-byte blocks.
constexpr Word VideoStateBlocks = 4;
}  // namespace

void BiosVideo::AlternateFunctions(Registers& regs) {
  switch (regs.bl()) {
    case 0x10:  // EGA information
      if (!EgaOrVga()) return;
      regs.set_bh(PeekByte(BdaVideoMode) == 7 ? 1 : 0);
      regs.set_bl(EgaMemory256K);
      regs.cx = EgaFeaturesAndSwitches;
      return;
    case 0x32:  // video addressing on or off: a VGA service
      if (VideoAdapter() == AdapterProfile::Vga) regs.set_al(0x12);
      return;
  }
}

void BiosVideo::VideoStateFunctions(Registers& regs) {
  if (VideoAdapter() != AdapterProfile::Vga || regs.al() != 0x00) return;
  regs.set_al(0x1C);
  regs.bx = VideoStateBlocks;
}
