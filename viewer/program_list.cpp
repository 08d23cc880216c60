// The X command: the program lines on the screen, none, one or a choice with a bar.
#include "viewer/program_list.h"

#include "screen/input.h"
#include "screen/strings.h"
#include "screen/video.h"
#include "viewer/program_bar.h"
#include "viewer/run_program.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

namespace {

LineNumber LastLineOnScreen() { return LineNumber(TopOffset + ScreenRows - 2); }

Byte CountProgramLines() {
  Byte count = 0;
  for (LineNumber line = TopLine; line <= LastLineOnScreen(); ++line) {
    if (IsProgramLine(line)) ++count;
  }
  return count;
}

LineNumber FirstProgramLine() {
  // The loop has no end of its own, so a program line must exist from TopLine on; the caller has
  // just counted one.
  LineNumber line = TopLine;
  while (!IsProgramLine(line)) ++line;
  return line;
}

// The bar over the program lines; false when the reader pressed Esc.
bool ChooseProgramLine(LineNumber& selectedLine) {
  PutAttrStr(1, ScreenRows, IsColourScreen() ? 0x4E : 0x70,
             " Select program to execute with arrow keys, Press Enter or X to execute, or Esc ");
  // One line above the screen, so the first step down tries TopLine and MoveProgramBar has no old
  // row to redraw.
  selectedLine = LineNumber(TopLine - 1);
  MoveProgramBar(selectedLine, ProgramStep::Down);
  for (;;) {
    Byte key = UpCase(GetKey());
    // The arrow codes equal the letters H, K, P and M, so only ExtendedKey tells them apart.
    if (ExtendedKey == 1) {
      if (key == UpKey || key == LeftKey) MoveProgramBar(selectedLine, ProgramStep::Up);
      if (key == DownKey || key == RightKey) MoveProgramBar(selectedLine, ProgramStep::Down);
    } else {
      if (key == EnterKey || key == 'X') return true;
      if (key == EscKey) return false;
    }
  }
}

}  // namespace

bool IsProgramLine(LineNumber line) {
  if (line > TotalLines) return false;
  String text;
  LineText(line, text, true);
  return FindText("[X:", text) == 1;
}

void SelectAndRunProgram() {
  Byte count = CountProgramLines();
  LineNumber selectedLine = 0;
  bool run = false;
  if (count == 1) {
    selectedLine = FirstProgramLine();
    run = true;
  } else if (count >= 2) {
    run = ChooseProgramLine(selectedLine);
  }
  if (run) {
    String lineText;
    LineText(selectedLine, lineText, true);
    RunProgram(lineText);
  }
  DrawStatusRows();
  DrawTextArea();
}
