// Moving the view: by line, by page, to either end, by column and by tab step.
// Rows 2 to R - 1 show text, so R - 2 lines are on the screen and a page step
// is R - 3 lines, keeping one line of the old page in view.
#include "viewer/scroll_commands.h"

#include "viewer/start_up.h"
#include "viewer/text_display.h"

namespace {

constexpr Byte WidestOffsetBeforeStep = 185;
constexpr Byte TabStep = 8;

int LinesOnScreen() { return ScreenRows - 2; }
int PageStep() { return ScreenRows - 3; }

void SetTopLine(int line) {
  TopLine = LineNumber(line);
  TopOffset = Word(line - 1);
}

}  // namespace

void LineDown() {
  if (TopOffset + LinesOnScreen() >= TotalLines) return;
  ScrollText(false);
  SetTopLine(TopLine + 1);
  DrawTextRow(LineNumber(TopOffset + LinesOnScreen()), Byte(ScreenRows - 1));
}

void LineUp() {
  if (TopOffset == 0) return;
  ScrollText(true);
  SetTopLine(TopLine - 1);
  DrawTextRow(TopLine, 2);
}

void ColumnLeft() {
  if (HorizontalOffset == 0) return;
  --HorizontalOffset;
  DrawTextArea();
}

void ColumnRight() {
  if (HorizontalOffset > WidestOffsetBeforeStep) return;
  ++HorizontalOffset;
  DrawTextArea();
}

void TabLeft() {
  HorizontalOffset = HorizontalOffset >= TabStep ? Byte(HorizontalOffset - TabStep) : 0;
  DrawTextArea();
}

void TabRight() {
  if (HorizontalOffset > WidestOffsetBeforeStep) return;
  HorizontalOffset = Byte(HorizontalOffset + TabStep);
  DrawTextArea();
}

void PageDown() {
  if (TopLine + PageStep() >= TotalLines) return;
  SetTopLine(TopLine + PageStep());
  DrawTextArea();
}

void PageUp() {
  if (TopOffset == 0) return;
  SetTopLine(TopLine < LinesOnScreen() ? 1 : TopLine - PageStep());
  DrawTextArea();
}

void GoToStart() {
  SetTopLine(1);
  DrawTextArea();
}

void GoToEnd() {
  if (LinesOnScreen() >= TotalLines) return;
  SetTopLine(TotalLines - PageStep());
  DrawTextArea();
}
