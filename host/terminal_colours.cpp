/*
 * Turns a cell's CGA colours and attributes into curses attributes and a colour pair.
 * SetUpTerminalColours picks the palette from what curses reports and defines its pairs; LookOf
 * reads that palette afterwards, and both number pairs through PairOf so that they agree.
 */
#include "host/terminal_colours.h"

namespace {

// CGA colour number to the terminal's: the CGA puts blue in bit 0, the terminal red.
constexpr short TerminalColourOfCga[8] = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                          COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

enum class Palette { None, Eight, Sixteen } palette = Palette::None;

// One colour pair per foreground and background; pair 0, black on black, is the
// terminal's default pair, set by assume_default_colors.
short PairOf(Byte foreground, Byte background) {
  // Grey 7 on blue 1 is pair 7 + 16 * 1 = 23; with eight colours bit 3 is dropped from both first.
  if (palette == Palette::Sixteen) return short(foreground + 16 * background);
  return short((foreground & 7) + 8 * (background & 7));
}

}  // namespace

void SetUpTerminalColours() {
  palette = Palette::None;
  if (!has_colors() || start_color() == ERR) return;
  // Each foreground needs a pair with each background: 16 * 16 = 256, or 8 * 8 = 64 below.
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
      // The table maps the low three bits and bit 3 is added back: CGA 9 becomes COLOR_BLUE 4 + 8
      // = 12.
      short f = short(TerminalColourOfCga[fg & 7] + (fg & 8));
      short b = short(TerminalColourOfCga[bg & 7] + (bg & 8));
      if (fg != 0 || bg != 0) init_pair(PairOf(Byte(fg), Byte(bg)), f, b);
    }
  }
}

TerminalLook LookOf(const CellStyle& style) {
  TerminalLook look;
  if (style.blink) look.attributes |= A_BLINK;
  if (style.underline) look.attributes |= A_UNDERLINE;
  switch (palette) {
    case Palette::Sixteen:
      look.pair = PairOf(style.foreground, style.background);
      break;
    case Palette::Eight:
      look.pair = PairOf(style.foreground, style.background);
      if (style.foreground & 8) look.attributes |= A_BOLD;
      break;
    case Palette::None:
      if (style.background != 0) look.attributes |= A_REVERSE;
      if (style.foreground & 8) look.attributes |= A_BOLD;
  }
  return look;
}
