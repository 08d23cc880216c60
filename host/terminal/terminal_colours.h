#pragma once
// The 16 CGA colours on the terminal: 16 colours with bright backgrounds where
// the terminal has them; on an eight-colour terminal bright foregrounds become
// bold and bright backgrounds their dark colour; without colours a coloured
// background becomes reverse video.
#include "host/terminal/cell_style.h"

// How a cell looks in the terminal's terms: its colour numbers (-1: the
// terminal's default) and attributes.
struct TerminalLook {
  enum Attribute : Byte { Bold = 1, Blink = 2, Underline = 4, Reverse = 8 };
  signed char foreground = -1, background = -1;
  Byte attributes = 0;
  bool operator==(const TerminalLook&) const = default;
};

// Chooses the palette for a terminal with this many colours (0: none, or no
// way to set them).
void SetUpTerminalColours(int colours);
TerminalLook LookOf(const CellStyle& style);
