#pragma once
// What the viewer's integration tests share: modules laid out byte for byte, the
// PC's keystrokes, a run of the viewer on the headless front end, and readers
// of the view that the screen shows.
#include <string>
#include <utility>
#include <vector>

#include "host/headless.h"
#include "store/embedded.h"
#include "store/line_access.h"

// A module whose lines are given as the bytes the bank holds (without the
// carriage return), so that a test controls every byte a row is drawn from.
struct ModulePlan {
  std::vector<std::string> lines;
  std::vector<std::pair<LineNumber, std::string>> sections;  // start line, title
  std::string label = "Core test module";
  Byte indent = 0;
  Byte colourScheme = 5;
  Byte textCodesFlag = 1;
  Byte outputPermission = 3;
  LineNumber bank1LastLine = 0;  // 0: every line in bank 1
};
// The blocks stay alive for the whole test program.
const EmbeddedContent& BuildModule(const ModulePlan& plan);

// Keystrokes as the BIOS hands them over: scan code << 8 | character.
namespace Key {
constexpr Word Extended(Byte scan) { return Word(scan << 8); }
constexpr Word Up = Extended(0x48), Down = Extended(0x50), Left = Extended(0x4B),
               Right = Extended(0x4D), PgUp = Extended(0x49), PgDn = Extended(0x51),
               Home = Extended(0x47), End = Extended(0x4F), Del = Extended(0x53),
               CtrlLeft = Extended(0x73), CtrlRight = Extended(0x74), CtrlPgUp = Extended(0x84),
               CtrlPgDn = Extended(0x76), ShiftTab = Extended(0x0F), ShiftF1 = Extended(0x54),
               ShiftF3 = Extended(0x56), F10 = Extended(0x44), CtrlF7 = Extended(0x64),
               CtrlF10 = Extended(0x67), AltF1 = Extended(0x68), AltF2 = Extended(0x69),
               AltF4 = Extended(0x6B), AltF6 = Extended(0x6D), AltF8 = Extended(0x6F),
               AltF9 = Extended(0x70), AltF10 = Extended(0x71), AltC = Extended(0x2E);
constexpr Word Esc = 0x011B, Enter = 0x1C0D, Space = 0x3920, TabKey = 0x0F09;
constexpr Word Char(char c) { return Word(Byte(c)); }
}  // namespace Key

std::vector<Word> Times(int count, Word key);
std::vector<Word> Keys(std::initializer_list<std::vector<Word>> parts);

HeadlessResult RunOn(const EmbeddedContent& module, const std::vector<Word>& keys,
                     const MachineConfig& machine = {});

// The key module: line n opens with n in four digits, followed by a ruler whose
// byte tells its source column, so the screen shows TopLine and HorizontalOffset.
ModulePlan KeyModule(int lineCount);
int TopLineShown(const ScreenSnapshot& screen);
int OffsetShown(const ScreenSnapshot& screen);

// The 80 attribute bytes of a row.
std::vector<Byte> RowAttrs(const ScreenSnapshot& screen, int row);
