// The selection bar of the X command: it moves from program line to program
// line on the screen, wrapping at both ends.
#include "viewer/program_bar.h"

#include "screen/video.h"
#include "screen/windows.h"
#include "viewer/program_list.h"
#include "viewer/start_up.h"
#include "viewer/text_display.h"

namespace {

LineNumber LastLineOnScreen() { return LineNumber(TopOffset + ScreenRows - 2); }
Byte RowOf(LineNumber line) { return Byte(line - TopOffset + 1); }

}  // namespace

void StepProgramLine(ProgramStep direction, LineNumber& selectedLine) {
  if (direction == ProgramStep::Down) {
    selectedLine = selectedLine == LastLineOnScreen() ? TopLine : LineNumber(selectedLine + 1);
  } else {
    selectedLine = selectedLine == TopLine ? LastLineOnScreen() : LineNumber(selectedLine - 1);
  }
}

void MoveProgramBar(LineNumber& selectedLine, ProgramStep direction) {
  if (selectedLine > TopOffset) DrawTextRow(selectedLine, RowOf(selectedLine));
  do {
    StepProgramLine(direction, selectedLine);
  } while (!IsProgramLine(selectedLine));
  Byte row = RowOf(selectedLine);
  CellAttr bar = IsColourScreen() ? 0x30 : 0x70;
  for (Byte column = 1; column <= 80; ++column) {
    PutAttrStr(column, row, bar, String(std::string(1, char(CharAt(column, row)))));
  }
}
