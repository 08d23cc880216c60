/*
 * Turns CP437 bytes into characters the terminal can show, and runs of them into text in the
 * locale's encoding.
 */
#include "host/terminal_glyphs.h"

#include <climits>
#include <cwchar>

#include "platform/cp437.h"

wchar_t TerminalGlyph(Byte c, bool utf8) {
  if (utf8) return wchar_t(Cp437Glyphs[c]);
  if (c >= 0x20 && c < 0x7F) return wchar_t(c);
  if (c == 0x00 || c == 0xFF) return L' ';
  if (c == 0xB3 || c == 0xBA) return L'|';
  if (c == 0xC4 || c == 0xCD) return L'-';
  // Shades and blocks become #; what is left of the range is box corners and joints.
  if (c >= 0xB0 && c <= 0xDF) return c <= 0xB2 || c >= 0xDB ? L'#' : L'+';
  return L'?';
}

std::string TerminalText(const Byte* chars, int count, int stride, bool utf8) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    char encoded[MB_LEN_MAX];
    std::mbstate_t state{};
    std::size_t n = std::wcrtomb(encoded, TerminalGlyph(chars[i * stride], utf8), &state);
    // A character the locale cannot encode still takes one place in the text.
    text.append(n == std::size_t(-1) ? std::string("?") : std::string(encoded, n));
  }
  return text;
}
