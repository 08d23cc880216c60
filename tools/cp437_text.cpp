/*
 * Carries text between UTF-8 and code page 437: DecodeUtf8 yields code points, Cp437ByteFor turns
 * one into a byte, and AppendGlyphUtf8 goes back.
 */
#include "tools/cp437_text.h"

#include <cstdio>

#include "platform/machine/cp437.h"

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    Byte lead = Byte(text[i]);
    // extra is the number of continuation bytes, and -1 marks a byte that cannot lead. E2 98 83
    // has two and builds up 2, 98, then 2603 in hex.
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) return std::nullopt;
    char32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    for (int k = 1; k <= extra; ++k) {
      Byte next = Byte(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (next & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses forms longer than needed, such as C0 80 for 0, values past the end of Unicode, and
    // surrogates.
    if (c < Smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += std::size_t(extra) + 1;
  }
  return out;
}

std::optional<Byte> Cp437ByteFor(char32_t character) {
  if (character >= 0x20 && character < 0x7F && Cp437Glyphs[character] == character) return Byte(character);
  return Cp437FromUnicode(character);
}

void AppendGlyphUtf8(std::string& out, Byte b) {
  char32_t c = Cp437Glyphs[b];
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | c >> 6));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    // Three bytes are enough, as no code page 437 glyph lies above U+FFFF.
    out.push_back(char(0xE0 | c >> 12));
    out.push_back(char(0x80 | (c >> 6 & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}

std::string CodePointName(char32_t character) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", unsigned(character));
  return name;
}
