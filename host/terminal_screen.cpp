#include "host/terminal_screen.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cwchar>
#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "host/cell_style.h"
#include "host/terminal_signals.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/memory.h"

namespace {

constexpr int MinimumRows = 24, MaximumRows = 60, Columns = 80;
// CGA colour number to the terminal's: the CGA puts blue in bit 0, the terminal red.
constexpr short TerminalColourOfCga[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                          COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

SCREEN* terminal = nullptr;
FILE* terminalFile = nullptr;  // the terminal's stream, when it is not the standard one
int outputFd = STDOUT_FILENO;
Byte emulatedRows = 25;
bool utf8 = false;
enum class Palette { None, Eight, Sixteen } palette = Palette::None;

// What the terminal shows now, to draw only what changed.
std::vector<Byte> shownCells;
VideoState shownVideo;
bool redrawAll = true;
int shownCursor = -1;  // curs_set value

// One colour pair per foreground and background; pair 0, black on black, is the
// terminal's default pair, set by assume_default_colors.
short PairOf(Byte foreground, Byte background) {
  if (palette == Palette::Sixteen) return short(foreground + 16 * background);
  return short((foreground & 7) + 8 * (background & 7));
}

void SetUpColours() {
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS >= 256) {
    palette = Palette::Sixteen;
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    palette = Palette::Eight;
  } else {
    return;
  }
  assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  int colours = palette == Palette::Sixteen ? 16 : 8;
  for (int bg = 0; bg < colours; ++bg) {
    for (int fg = 0; fg < colours; ++fg) {
      short f = short(TerminalColourOfCga[fg & 7] + (fg & 8));
      short b = short(TerminalColourOfCga[bg & 7] + (bg & 8));
      if (fg != 0 || bg != 0) init_pair(PairOf(Byte(fg), Byte(bg)), f, b);
    }
  }
}

wchar_t GlyphOf(Byte c) {
  if (utf8) return wchar_t(Cp437Glyphs[c]);
  if (c >= 0x20 && c < 0x7F) return wchar_t(c);
  if (c == 0x00 || c == 0xFF) return L' ';
  if (c == 0xB3 || c == 0xBA) return L'|';
  if (c == 0xC4 || c == 0xCD) return L'-';
  if (c >= 0xB0 && c <= 0xDF) return c <= 0xB2 || c >= 0xDB ? L'#' : L'+';
  return L'?';
}

void DrawCell(int row, int column, Byte c, Byte attribute, bool monochrome, bool blinking) {
  CellStyle style = StyleOfAttribute(attribute, monochrome, blinking);
  attr_t attrs = A_NORMAL;
  if (style.blink) attrs |= A_BLINK;
  if (style.underline) attrs |= A_UNDERLINE;
  short pair = 0;
  switch (palette) {
    case Palette::Sixteen:
      pair = PairOf(style.foreground, style.background);
      break;
    case Palette::Eight:
      pair = PairOf(style.foreground, style.background);
      if (style.foreground & 8) attrs |= A_BOLD;
      break;
    case Palette::None:
      if (style.background != 0) attrs |= A_REVERSE;
      if (style.foreground & 8) attrs |= A_BOLD;
  }
  wchar_t glyph[2] = {GlyphOf(c), L'\0'};
  cchar_t cell;
  setcchar(&cell, glyph, attrs, pair, nullptr);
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
  if (ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
  erase();
  clearok(curscr, TRUE);
  redrawAll = true;
}

bool SameVideoSetUp(const VideoState& a, const VideoState& b) {
  return a.mode == b.mode && a.segment == b.segment && a.rows == b.rows && a.blinking == b.blinking &&
         a.adapter == b.adapter;
}

}  // namespace

bool OpenTerminalScreen() { return OpenTerminalScreenOn(STDIN_FILENO, STDOUT_FILENO); }

bool OpenTerminalScreenOn(int input, int output) {
  if (!isatty(input) || !isatty(output)) return false;
  CaptureShellTerminal(input, output);
  outputFd = output;
  bool standard = input == STDIN_FILENO && output == STDOUT_FILENO;
  terminalFile = standard ? nullptr : fdopen(dup(output), "r+");
  terminal = standard ? newterm(nullptr, stdout, stdin) : newterm(nullptr, terminalFile, terminalFile);
  if (!terminal) {
    RemoveTerminalSignalHandlers();
    if (terminalFile) fclose(terminalFile);
    terminalFile = nullptr;
    return false;
  }
  set_term(terminal);
  utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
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
  SetUpColours();
  emulatedRows = Byte(std::clamp(LINES, MinimumRows, MaximumRows));
  refresh();
  NoteProgramTerminal();
  redrawAll = true;
  shownCursor = -1;
  return true;
}

Byte TerminalScreenRows() { return emulatedRows; }

void PresentTerminalScreen() {
  if (!terminal) return;
  TerminalRequests requests = TakeTerminalRequests();
  if (requests.resize) TakeNewTerminalSize();
  if (requests.repaint) {
    clearok(curscr, TRUE);
    shownCursor = -1;
  }
  VideoState v = CurrentVideoState();
  std::size_t bytes = std::size_t(v.rows) * Columns * 2;
  const Byte* cells = HostAddress(Ptr(v.segment, 0));
  bool all = redrawAll || !SameVideoSetUp(v, shownVideo) || shownCells.size() != bytes;
  bool monochrome = v.mode == 7;
  int rows = std::min<int>(v.rows, LINES), columns = std::min(Columns, COLS);
  bool changed = all || requests.repaint;
  if (all) erase();
  for (int row = 0; row < rows; ++row) {
    const Byte* line = cells + row * Columns * 2;
    if (!all && std::memcmp(line, shownCells.data() + row * Columns * 2, Columns * 2) == 0) continue;
    changed = true;
    for (int column = 0; column < columns; ++column) {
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
  shownCells.assign(cells, cells + bytes);
  shownVideo = v;
  redrawAll = false;
}

void CloseTerminalScreen() {
  if (!terminal) return;
  curs_set(1);
  endwin();
  RemoveTerminalSignalHandlers();
  delscreen(terminal);
  terminal = nullptr;
  if (terminalFile) fclose(terminalFile);
  terminalFile = nullptr;
  shownCells.clear();
}

void TerminalBeep() {
  if (terminal) beep();
}

void WriteFinalScreenText() {
  VideoState v = CurrentVideoState();
  const Byte* cells = HostAddress(Ptr(v.segment, 0));
  std::vector<std::string> rows;
  for (int row = 0; row <= v.cursorRow && row < v.rows; ++row) {
    std::string text;
    for (int column = 0; column < Columns; ++column) {
      Byte c = cells[(row * Columns + column) * 2];
      wchar_t glyph = GlyphOf(c);
      char encoded[MB_LEN_MAX];
      mbstate_t state{};
      std::size_t n = wcrtomb(encoded, glyph, &state);
      text.append(n == std::size_t(-1) ? std::string("?") : std::string(encoded, n));
    }
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  for (const auto& text : rows) {
    std::string line = text + "\n";
    (void)!write(outputFd, line.data(), line.size());
  }
}
