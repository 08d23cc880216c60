/*
 * Resets the emulated PC, starts the console and screen units on a headless host, and lets a test
 * fill and read back video memory as raw cells.
 */
#include "tests/support/screen_machine.h"

#include "host/headless/headless.h"
#include "platform/console/console.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "screen/video.h"
#include "screen/windows.h"

void StartScreenMachine(AdapterProfile adapter, Byte rows, const std::vector<Word>& keys) {
  MachineConfig config;
  config.adapter = adapter;
  // Mode 7 is the monochrome text mode, mode 3 the 80-column colour one.
  config.startMode = adapter == AdapterProfile::Mda ? 7 : 3;
  config.rows = rows;
  ResetMachine(config);
  InstallHeadlessHost(keys);
  CreateProcess({});
  ConsoleInit();
  ScreenInit();
  WindowsInit();
  WindowDepth = 0;
}

void FillScreenWithPattern(Byte rows) {
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= 80; ++column) {
      FarPtr cell = CellAddress(Byte(column), Byte(row));
      // Characters run from '!' to 'z', so no cell is blank: row 1, column 1 gives '!' + 8, which
      // is ')'.
      PokeByte(cell, Byte('!' + (row * 7 + column) % 90));
      // The + 1 keeps the attribute within 1 to 251, never 0.
      PokeByte(Offset(cell, 1), Byte((row * 80 + column) % 251 + 1));
    }
}

std::vector<Byte> ScreenCells(Byte rows) {
  // A row takes 160 bytes, 80 cells of two bytes.
  const Byte* first = HostAddress(Ptr(VideoSeg, 0));
  return std::vector<Byte>(first, first + rows * 160);
}

const char* AdapterName(AdapterProfile adapter) {
  switch (adapter) {
    case AdapterProfile::Mda: return "Mda";
    case AdapterProfile::Cga: return "Cga";
    case AdapterProfile::Ega: return "Ega";
    case AdapterProfile::Vga: return "Vga";
  }
  return "?";
}
