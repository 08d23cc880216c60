/*
 * Encodes code page 437 bytes through the C library's current locale, so the locale must be set
 * before a table is made.
 */
#include "host/terminal/terminal_glyphs.h"

#include <climits>
#include <cwchar>

#include "platform/machine/cp437.h"

wchar_t TerminalGlyph(Byte c, bool utf8) {
  if (utf8) return wchar_t(Cp437Glyphs[c]);
  if (c >= 0x20 && c < 0x7F) return wchar_t(c);
  if (c == 0x00 || c == 0xFF) return L' ';
  if (c == 0xB3 || c == 0xBA) return L'|';
  if (c == 0xC4 || c == 0xCD) return L'-';
  // Shades and blocks become #, the corners and junctions left over +: 0xC9 gives +.
  if (c >= 0xB0 && c <= 0xDF) return c <= 0xB2 || c >= 0xDB ? L'#' : L'+';
  return L'?';
}

std::string TerminalText(const Byte* chars, int count, int stride, bool utf8) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    char encoded[MB_LEN_MAX];
    std::mbstate_t state{};
    std::size_t n = std::wcrtomb(encoded, TerminalGlyph(chars[i * stride], utf8), &state);
    // A glyph the locale cannot encode still fills one column, as a question mark.
    text.append(n == std::size_t(-1) ? std::string("?") : std::string(encoded, n));
  }
  return text;
}

void MakeGlyphTable(GlyphTable& table, bool utf8) {
  for (int c = 0; c < 256; ++c) {
    Byte byte = Byte(c);
    table.text[c] = TerminalText(&byte, 1, 1, utf8);
    table.blank[c] = table.text[c] == " ";
    table.first[c] = byte;
    // Without UTF-8, 0x00, 0x20 and 0xFF are all a space, so each gets 0x00 as its first.
    for (int earlier = 0; earlier < c; ++earlier) {
      if (table.text[earlier] == table.text[c]) {
        table.first[c] = Byte(earlier);
        break;
      }
    }
  }
}
