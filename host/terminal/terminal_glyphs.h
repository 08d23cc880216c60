#pragma once
// The character a code page 437 byte shows on the terminal: its Unicode glyph
// in a UTF-8 locale, else a near ASCII stand-in (line drawing as + - |).
#include <string>

#include "platform/machine/types.h"

wchar_t TerminalGlyph(Byte c, bool utf8);
// The glyphs of a row of bytes as the locale's multibyte text.
std::string TerminalText(const Byte* chars, int count, int stride, bool utf8);

// Every byte's glyph as the terminal gets it, and which bytes look alike, so
// that cells are compared by what they show.
struct GlyphTable {
  std::string text[256];
  Byte first[256];  // the first byte with the same glyph
  bool blank[256];
};
void MakeGlyphTable(GlyphTable& table, bool utf8);
