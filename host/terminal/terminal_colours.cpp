/*
 * Turns a cell's CGA style into the colour numbers and attributes the terminal gets. LookOf reads
 * the palette SetUpTerminalColours chose, so a look made before a new choice no longer fits.
 */
#include "host/terminal/terminal_colours.h"

namespace {

// CGA colour number to the terminal's: the CGA puts blue in bit 0, the terminal red.
constexpr signed char TerminalColourOfCga[8] = {0, 4, 2, 6, 1, 5, 3, 7};

enum class Palette { None, Eight, Sixteen } palette = Palette::None;

// With bright set, bit 3 is carried over: CGA 9 becomes 4 + 8 = 12. Without it 9 becomes plain 4.
signed char TerminalColour(Byte cga, bool bright) {
  return static_cast<signed char>(TerminalColourOfCga[cga & 7] + (bright ? cga & 8 : 0));
}

}  // namespace

void SetUpTerminalColours(int colours) {
  palette = colours >= 16 ? Palette::Sixteen : colours >= 8 ? Palette::Eight : Palette::None;
}

TerminalLook LookOf(const CellStyle& style) {
  TerminalLook look;
  if (style.blink) look.attributes |= TerminalLook::Blink;
  if (style.underline) look.attributes |= TerminalLook::Underline;
  switch (palette) {
    case Palette::Sixteen:
      look.foreground = TerminalColour(style.foreground, true);
      look.background = TerminalColour(style.background, true);
      break;
    case Palette::Eight:
      look.foreground = TerminalColour(style.foreground, false);
      look.background = TerminalColour(style.background, false);
      if (style.foreground & 8) look.attributes |= TerminalLook::Bold;
      break;
    case Palette::None:
      // Colour 0 counts as no background: 7 on 1 is reversed, 7 on 0 is not.
      if (style.background != 0) look.attributes |= TerminalLook::Reverse;
      if (style.foreground & 8) look.attributes |= TerminalLook::Bold;
  }
  return look;
}
