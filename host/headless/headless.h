#pragma once
// The headless front end for tests: the same machine with a scripted keyboard
// and a screen that tests read.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/machine/types.h"

// A scripted keystroke: scan code << 8 | character, or CtrlBreakKey.
constexpr Word CtrlBreakKey = 0xFFFF;

struct ScreenSnapshot {
  VideoState video;
  std::vector<Byte> cells;  // rows x 80 x 2 bytes from the video segment: character, attribute
  Byte Char(int column, int row) const { return cells[((row - 1) * 80 + (column - 1)) * 2]; }
  Byte Attr(int column, int row) const { return cells[((row - 1) * 80 + (column - 1)) * 2 + 1]; }
  // The characters of a row, columns from..to, as bytes.
  std::string Text(int row, int from = 1, int to = 80) const;
};
ScreenSnapshot TakeScreenSnapshot();

// In-process: installs a headless host (virtual clock, scripted keys, a printer
// bound to printerFile or not ready when empty). When the script is used up and
// the program waits for a key, KeysExhausted is thrown.
struct KeysExhausted {};
void InstallHeadlessHost(const std::vector<Word>& keys, const std::string& printerFile = "");
void AddScriptedKeys(const std::vector<Word>& keys);
// Called each time the program takes a scripted key, just before it gets it; kept across installs.
void SetKeyObserver(void (*observer)());

// In a child process: resets the machine with the configuration, installs the
// headless host, runs the program until it ends or waits for a key that the
// script does not have, and reports what happened and the last screen.
struct HeadlessRun {
  MachineConfig machine;
  std::vector<Word> keys;
  std::string printerFile;  // empty: a printer that is not ready
};
struct HeadlessResult {
  bool exited = false;  // the program ended (else it was waiting for a key)
  int exitCode = 0;
  bool crashed = false;  // the child died by a signal or a stray exception
  ScreenSnapshot screen;
};
using ProgramEntryPoint = void (*)();
HeadlessResult RunHeadless(const HeadlessRun& run, ProgramEntryPoint program);
