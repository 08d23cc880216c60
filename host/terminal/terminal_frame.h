#pragma once
// What the terminal shows, cell by cell, and the frame that brings it to what
// the emulated screen shows: rows that moved become a scroll, changed cells are
// written again, runs of blanks are erased, nothing is written when nothing
// changed.
#include <cstdint>
#include <vector>

#include "host/terminal/terminal_colours.h"
#include "host/terminal/terminal_glyphs.h"
#include "host/terminal/terminal_writer.h"

struct WantedCell {
  Byte character = ' ';
  TerminalLook look;
};

struct TerminalFrame {
  int rows = 0, columns = 0;  // the part of the emulated screen the terminal shows
  // What each of those cells shows (its glyph and its look, blanks by the colour
  // they show only); empty while unknown: the next frame clears the screen.
  std::vector<std::uint32_t> shown;
};

void ForgetShownCells(TerminalFrame& frame, int rows, int columns);
// Writes what brings the terminal from what it shows to `wanted` (rows by
// columns cells of the frame).
void WriteFrameChanges(TerminalFrame& frame, const std::vector<WantedCell>& wanted, const GlyphTable& glyphs,
               TerminalWriter& writer);
