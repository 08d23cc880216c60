#pragma once
// What the viewer's integration tests share: modules laid out byte for byte, the
// PC's keystrokes, a run of the viewer on the headless front end, and readers
// of the view that the screen shows.
#include <string>
#include <utility>
#include <vector>

#include "host/headless/headless.h"
#include "store/embedded.h"
#include "store/line_access.h"
#include "tests/support/keystrokes.h"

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
