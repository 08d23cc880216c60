#pragma once
// The 16 CGA colours on the terminal: 16 colours with bright backgrounds where
// the terminal has them; on an eight-colour terminal bright foregrounds become
// bold and bright backgrounds their dark colour; without colours a coloured
// background becomes reverse video.
#include <curses.h>

#include "host/cell_style.h"

// After start-up of ncurses: chooses the palette and sets up its colour pairs.
void SetUpTerminalColours();

struct TerminalLook {
  attr_t attributes = A_NORMAL;
  short pair = 0;
};
TerminalLook LookOf(const CellStyle& style);
