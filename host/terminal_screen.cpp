/*
 * Shows the emulated text screen on a terminal through curses and keeps a copy of the cells last
 * drawn, so that later calls redraw only what differs. PresentTerminalScreen, TerminalBeep and
 * CloseTerminalScreen do nothing until OpenTerminalScreenOn has succeeded, since they return while
 * terminal is null. Each Present first takes the pending resize and repaint requests, then
 * compares the video memory with the copy. WriteFinalScreenText goes round curses and writes plain
 * text to the output descriptor.
 */
#include "host/terminal_screen.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host/cell_style.h"
#include "host/terminal_colours.h"
#include "host/terminal_glyphs.h"
#include "host/terminal_signals.h"
#include "platform/machine.h"
#include "platform/memory.h"

namespace {

constexpr int MinimumRows = 24, MaximumRows = 60, Columns = 80;

SCREEN* terminal = nullptr;
FILE* terminalFile = nullptr;  // the terminal's stream, when it is not the standard one
int outputFd = STDOUT_FILENO;
Byte emulatedRows = 25;
bool utf8 = false;
const char* problem = "";

// What the terminal shows now, to draw only what changed.
std::vector<Byte> shownCells;
VideoState shownVideo;
bool redrawAll = true;
int shownCursor = -1;  // curs_set value

void DrawCell(int row, int column, Byte c, Byte attribute, bool monochrome, bool blinking) {
  TerminalLook look = LookOf(StyleOfAttribute(attribute, monochrome, blinking));
  wchar_t glyph[2] = {TerminalGlyph(c, utf8), L'\0'};
  cchar_t cell;
  setcchar(&cell, glyph, look.attributes, look.pair, nullptr);
  mvadd_wch(row, column, &cell);
}

int CursorVisibility(const VideoState& v) {
  if (v.cursorHidden || v.cursorRow >= LINES || v.cursorColumn >= COLS) return 0;
  int cellHeight = v.mode == 7 ? 14 : 8;
  int shown = v.cursorBottom - v.cursorTop + 1;
  return shown * 2 >= cellHeight ? 2 : 1;
}

void TakeNewTerminalSize() {
  winsize size{};
  // If the size cannot be read, curses keeps its old one and the screen is still drawn afresh.
  if (ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  erase();
  clearok(curscr, TRUE);
  redrawAll = true;
}

// A change in one of these can alter the look or source of every cell even where the bytes are
// equal. The cursor is left out because Present compares it separately.
bool SameVideoSetUp(const VideoState& a, const VideoState& b) {
  return a.mode == b.mode && a.segment == b.segment && a.rows == b.rows && a.blinking == b.blinking &&
         a.adapter == b.adapter;
}

}  // namespace

bool OpenTerminalScreen() { return OpenTerminalScreenOn(STDIN_FILENO, STDOUT_FILENO); }

bool OpenTerminalScreenOn(int input, int output) {
  if (!isatty(input) || !isatty(output)) {
    problem = "needs a terminal";
    return false;
  }
  // Checked first: ncurses leaks what it had set up when newterm fails.
  int error = 0;
  if (setupterm(nullptr, output, &error) != OK) {
    problem = error == 0 ? "does not know this terminal type (TERM)" : "finds no terminal descriptions";
    return false;
  }
  // This description served only for the check; newterm loads its own.
  del_curterm(cur_term);
  // Called while the terminal still has the shell's modes, before raw() and the calls after it
  // change them.
  CaptureShellTerminal(input, output);
  outputFd = output;
  bool standard = input == STDIN_FILENO && output == STDOUT_FILENO;
  // The stream gets a duplicate, so closing it leaves the caller's descriptor open.
  terminalFile = standard ? nullptr : fdopen(dup(output), "r+");
  terminal = standard ? newterm(nullptr, stdout, stdin) : newterm(nullptr, terminalFile, terminalFile);
  if (!terminal) {
    problem = "cannot set up the terminal";
    RemoveTerminalSignalHandlers();
    if (terminalFile) fclose(terminalFile);
    terminalFile = nullptr;
    return false;
  }
  set_term(terminal);
  // This answers for the locale in force, so the program must have set its locale before opening
  // the screen.
  utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // Ctrl-C and Ctrl-Z now arrive as bytes to be decoded instead of raising signals.
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  meta(stdscr, TRUE);
  // Line moves by scrolling: a one-line scroll reaches the terminal as one.
  idlok(stdscr, TRUE);
  idcok(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  SetUpTerminalColours();
  // A terminal of 20 lines still gives 24 emulated rows and one of 100 gives 60; Present draws
  // just the rows that fit.
  emulatedRows = Byte(std::clamp(LINES, MinimumRows, MaximumRows));
  refresh();
  NoteProgramTerminal();
  redrawAll = true;
  shownCursor = -1;
  return true;
}

const char* TerminalScreenProblem() { return problem; }

Byte TerminalScreenRows() { return emulatedRows; }

void PresentTerminalScreen() {
  if (!terminal) return;
  TerminalRequests requests = TakeTerminalRequests();
  if (requests.resize) TakeNewTerminalSize();
  if (requests.repaint) {
    // The cells may be unchanged while the terminal shows something else, so curses must send its
    // whole window again at the next refresh.
    clearok(curscr, TRUE);
    shownCursor = -1;
  }
  VideoState v = CurrentVideoState();
  std::size_t bytes = std::size_t(v.rows) * Columns * 2;
  const Byte* cells = HostAddress(Ptr(v.segment, 0));
  // The size test also guards the memcmp calls below: they run only when all is false, and then
  // shownCells is as long as the video memory compared.
  bool all = redrawAll || !SameVideoSetUp(v, shownVideo) || shownCells.size() != bytes;
  bool monochrome = v.mode == 7;
  int visibleRows = std::min<int>(v.rows, LINES), visibleColumns = std::min(Columns, COLS);
  bool changed = all || requests.repaint;
  if (all) erase();
  for (int row = 0; row < visibleRows; ++row) {
    const Byte* line = cells + row * Columns * 2;
    if (!all && std::memcmp(line, shownCells.data() + row * Columns * 2, Columns * 2) == 0) continue;
    changed = true;
    for (int column = 0; column < visibleColumns; ++column) {
      std::size_t at = std::size_t(column) * 2;
      if (all || std::memcmp(line + at, shownCells.data() + row * Columns * 2 + at, 2) != 0)
        DrawCell(row, column, line[at], line[at + 1], monochrome, v.blinking);
    }
  }
  int visibility = CursorVisibility(v);
  bool cursorMoved = v.cursorRow != shownVideo.cursorRow || v.cursorColumn != shownVideo.cursorColumn;
  if (!changed && !cursorMoved && visibility == shownCursor) return;
  if (visibility != 0) move(v.cursorRow, v.cursorColumn);
  if (visibility != shownCursor) {
    curs_set(1);  // after a resume ncurses's idea of the cursor may be stale
    curs_set(visibility);
    shownCursor = visibility;
  }
  refresh();
  // Rows that did not fit are recorded as well; a resize sets redrawAll, so they are drawn once
  // there is room.
  shownCells.assign(cells, cells + bytes);
  shownVideo = v;
  redrawAll = false;
}

void CloseTerminalScreen() {
  if (!terminal) return;
  curs_set(1);
  endwin();
  RemoveTerminalSignalHandlers();
  // The stream is closed only after curses has let go of the screen that uses it.
  delscreen(terminal);
  terminal = nullptr;
  if (terminalFile) fclose(terminalFile);
  terminalFile = nullptr;
  shownCells.clear();
}

void TerminalBeep() {
  if (terminal) beep();
}

// Writes the rows down to the cursor's. Blank rows are held back until a row with text follows, so
// inner ones stay and trailing ones vanish: A, blank, B, blank gives A, blank, B.
void WriteFinalScreenText() {
  VideoState v = CurrentVideoState();
  const Byte* cells = HostAddress(Ptr(v.segment, 0));
  std::string text, pendingBlankRows;
  for (int row = 0; row <= v.cursorRow && row < v.rows; ++row) {
    std::string line = TerminalText(cells + row * Columns * 2, Columns, 2, utf8);
    // On a row of spaces the search gives npos, which plus 1 wraps to 0, and the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) {
      pendingBlankRows += "\n";
      continue;
    }
    text += pendingBlankRows + line + "\n";
    pendingBlankRows.clear();
  }
  (void)!write(outputFd, text.data(), text.size());
}
