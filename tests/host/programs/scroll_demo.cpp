// A small program for the output test: a full page of distinct rows, then, one
// key apart, a one-line scroll of the text rows each way made with the
// console's line delete and insert, and a new page that changes every row.
#include <cstdio>
#include <string>

#include "host/terminal/terminal_runner.h"
#include "platform/console/console.h"
#include "platform/process/process.h"

namespace {

void WriteRow(Byte row, const std::string& text) {
  GotoXY(1, row);
  ConsoleWrite(text);
  ClrEol();
}

// Each page has its own sentence, so a new page changes nearly every cell.
std::string RowText(int page, int line) {
  const char* sentence = page == 1 ? "the quick brown fox jumps over the lazy dog"
                                   : "PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS, NOW";
  char text[96];
  std::snprintf(text, sizeof text, "page %d line %02d: %s %d", page, line, sentence, line * 7 + page);
  return text;
}

void DrawPage(int page) {
  for (Byte row = 1; row <= 24; ++row) WriteRow(row, RowText(page, row));
}

// Rows 2 to 23 move up or down by one: the status rows 1 and 24 stay.
void ScrollTextRows(bool up, const std::string& newRow) {
  Window(1, 2, 80, 23);
  GotoXY(1, 1);
  if (up) {
    DelLine();
  } else {
    InsLine();
  }
  Window(1, 1, 80, ScreenRowCount());
  WriteRow(up ? 23 : 2, newRow);
}

void ScrollDemo() {
  CreateProcess({});
  ConsoleInit();
  DrawPage(1);
  ReadKey();
  ScrollTextRows(true, RowText(1, 24));
  ReadKey();
  ScrollTextRows(false, RowText(1, 1));
  ReadKey();
  DrawPage(2);
  ReadKey();
}

}  // namespace

int main(int argc, char** argv) { return RunInTerminal(argc, argv, ScrollDemo); }
