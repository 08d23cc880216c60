// Interrupt 10h function 00h (mode set), the screen's geometry, the meaning of
// attribute bit 7, and the video state the front ends show.
#include <algorithm>

#include "platform/bios/bios_data_area.h"
#include "platform/bios/bios_video.h"
#include "platform/machine/cga_ports.h"
#include "platform/machine/machine_reset_steps.h"

namespace {
AdapterProfile adapter = AdapterProfile::Vga;
Byte egaVgaRows = 25;
bool egaVgaBlinking = true;  // set by function 1003h on EGA and VGA

constexpr Byte MonoMode = 7;
constexpr Byte MaxRows = 60;
constexpr Word VideoMemoryBytes = 0x8000;  // cleared by a mode set
constexpr Word BlankCell = 0x0720;         // a space in light grey on black
constexpr Word PageGranule = 0x1000;

// The mode-control value a BIOS programs for modes 0 to 7; bit 5 enables blinking.
constexpr Byte ModeControlValues[8] = {0x2C, 0x28, 0x2D, 0x29, 0x2A, 0x2E, 0x1E, 0x29};
constexpr Byte DefaultModeControl = 0x29;

bool IsTextMode(Byte mode) { return mode <= 3 || mode == MonoMode; }

void ClearVideoMemory(Byte mode) {
  Word fill = IsTextMode(mode) ? BlankCell : 0x0000;
  FarPtr start = Ptr(mode == MonoMode ? MonoVideoSegment : ColourVideoSegment, 0);
  for (Word offset = 0; offset < VideoMemoryBytes; offset += 2) PokeWord(Offset(start, offset), fill);
}
}  // namespace

AdapterProfile VideoAdapter() { return adapter; }
bool EgaOrVga() { return adapter == AdapterProfile::Ega || adapter == AdapterProfile::Vga; }
Byte VideoRows() { return EgaOrVga() ? egaVgaRows : 25; }
Word VideoSegment() { return PeekByte(BdaVideoMode) == MonoMode ? MonoVideoSegment : ColourVideoSegment; }

bool VideoBlinking() {
  switch (adapter) {
    case AdapterProfile::Cga: return CgaModeControl() & CgaBlinkBit;
    case AdapterProfile::Ega:
    case AdapterProfile::Vga: return egaVgaBlinking;
    case AdapterProfile::Mda: break;
  }
  return true;
}

// The configured row count is the adapter's text geometry: a mode set keeps it.
void BiosVideo::SetVideoMode(Registers& regs) {
  Byte mode = regs.al() & 0x7F;
  bool keepMemory = (regs.al() & 0x80) && EgaOrVga();
  Byte rows = VideoRows();

  PokeByte(BdaVideoMode, mode);
  PokeWord(BdaColumns, ScreenColumns);
  PokeWord(BdaPageSize, Word((rows * ScreenColumns * 2 + PageGranule - 1) / PageGranule * PageGranule));
  PokeWord(BdaPageStart, 0);
  for (Byte page = 0; page < 8; ++page) PlaceCursor(page, 0, 0);
  PokeWord(BdaCursorShape, mode == MonoMode ? 0x0C0D : 0x0607);
  PokeByte(BdaActivePage, 0);
  PokeWord(BdaCrtcPort, mode == MonoMode ? 0x3B4 : 0x3D4);
  Byte modeControl = mode < 8 ? ModeControlValues[mode] : DefaultModeControl;
  PokeByte(BdaModeControl, modeControl);
  CgaSetModeControl(modeControl);
  egaVgaBlinking = true;
  if (EgaOrVga()) {
    PokeByte(BdaRowsMinusOne, Byte(rows - 1));
    PokeWord(BdaCharHeight, adapter == AdapterProfile::Vga ? 16 : 14);
  }
  if (!keepMemory) ClearVideoMemory(mode);
}

// AL = 03h: BL 0 makes bit 7 a bright background, BL 1 makes it blink.
void BiosVideo::PaletteFunctions(Registers& regs) {
  if (regs.al() != 0x03 || !EgaOrVga()) return;
  if (regs.bl() > 1) return;
  egaVgaBlinking = regs.bl() == 1;
  Byte copy = PeekByte(BdaModeControl);
  PokeByte(BdaModeControl, egaVgaBlinking ? Byte(copy | CgaBlinkBit) : Byte(copy & ~CgaBlinkBit));
}

void ResetVideoBios(const MachineConfig& config) {
  adapter = config.adapter;
  egaVgaRows = std::clamp<Byte>(config.rows, 1, MaxRows);
  egaVgaBlinking = true;
  InstallBiosHandler(0x10, BiosVideoService);
  Registers regs;
  regs.set_al(adapter == AdapterProfile::Mda ? MonoMode : config.startMode);
  BiosVideo::SetVideoMode(regs);
}

VideoState CurrentVideoState() {
  VideoState state;
  state.mode = PeekByte(BdaVideoMode);
  state.segment = VideoSegment();
  state.rows = VideoRows();
  Byte page = ActivePage();
  state.cursorColumn = CursorColumn(page);
  state.cursorRow = CursorRow(page);
  Word shape = PeekWord(BdaCursorShape);
  state.cursorTop = Hi(shape);
  state.cursorBottom = Lo(shape);
  state.cursorHidden = (state.cursorTop & 0x20) || (state.cursorTop & 0x1F) > (state.cursorBottom & 0x1F);
  state.blinking = VideoBlinking();
  state.adapter = adapter;
  return state;
}
