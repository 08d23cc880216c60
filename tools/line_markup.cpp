/*
 * Turns manuscript lines and settings strings into code page 437 bytes and back. ParseLineMarkup
 * and LineMarkup form one pair, with bold braces and byte escapes; ParsePlainText and
 * PlainTextUtf8 form the other, where braces are ordinary characters. The parsers append to out
 * and return a reason on refusal, when out may already hold the bytes before the bad character.
 */
#include "tools/line_markup.h"

#include <vector>

#include "tools/cp437_text.h"

namespace {

int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return int(c - '0');
  if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
  return -1;
}

// Bytes that a stored line gives a meaning of their own.
bool IsLineFormatByte(Byte b) { return InHighlightCodes(b) || b == Tab || b == FormFeed || b == LineEnd; }

// One character as its code page 437 byte; inLine allows the tab and refuses the
// glyphs of the line format's own bytes.
std::string CharacterByte(char32_t c, bool inLine, Bytes& out) {
  if (c == '\t' && inLine) {
    out.push_back(Tab);
    return {};
  }
  // In plain text a tab ends up here too and is refused.
  if (c < 0x20 || c == 0x7F) return "the control character " + CodePointName(c) + " (write {#HH} for a byte)";
  std::optional<Byte> b = Cp437ByteFor(c);
  if (!b) return "the character " + CodePointName(c) + " has no code page 437 form";
  if (inLine && IsLineFormatByte(*b))
    return "the character " + CodePointName(c) + " is the glyph of a control byte of the line format (write {#HH} if it is meant)";
  out.push_back(*b);
  return {};
}

void AppendByteEscape(std::string& out, Byte b) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  out += "{#";
  out += Hex[b >> 4];
  out += Hex[b & 15];
  out += '}';
}

// The markup of one byte; trailingBlank for a blank that the reader would drop.
std::string ByteMarkup(Byte b, bool trailingBlank) {
  std::string out;
  // The tab has to be tested before IsLineFormatByte, which is true for it and would have it
  // written as an escape.
  if (b == BoldOn) {
    out += '{';
  } else if (b == BoldOff) {
    out += '}';
  } else if (b == '{' || b == '}') {
    out.append(2, char(b));
  } else if (b == Tab) {
    out += '\t';
  } else if (b == 0 || IsLineFormatByte(b) || (b == ' ' && trailingBlank)) {
    AppendByteEscape(out, b);
  } else {
    AppendGlyphUtf8(out, b);
  }
  return out;
}

}  // namespace

std::string ParseLineMarkup(std::u32string_view line, Bytes& out) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    char32_t c = line[i];
    char32_t next = i + 1 < line.size() ? line[i + 1] : 0;
    // Doubled braces are tested before single ones, so "{{{" gives a brace and then a bold code.
    if (c == '{' && next == '{') {
      out.push_back('{');
      ++i;
    } else if (c == '{' && next == '#') {
      // A digit past the end of the line counts as -1, so a cut-off escape is refused. "{#1F}"
      // gives 1 * 16 + 15 = 31, and i += 4 with the loop's own step passes its five characters.
      int hi = i + 2 < line.size() ? HexDigit(line[i + 2]) : -1;
      int lo = i + 3 < line.size() ? HexDigit(line[i + 3]) : -1;
      if (hi < 0 || lo < 0 || i + 4 >= line.size() || line[i + 4] != '}')
        return "a byte escape that is not {#HH}";
      Byte b = Byte(hi * 16 + lo);
      if (b == LineEnd) return "a carriage return ({#0D}) cannot stand inside a line";
      out.push_back(b);
      i += 4;
    } else if (c == '{') {
      out.push_back(BoldOn);
    } else if (c == '}' && next == '}') {
      out.push_back('}');
      ++i;
    } else if (c == '}') {
      out.push_back(BoldOff);
    } else if (std::string why = CharacterByte(c, true, out); !why.empty()) {
      return why;
    }
  }
  return {};
}

std::string ParsePlainText(std::u32string_view text, Bytes& out) {
  for (char32_t c : text)
    if (std::string why = CharacterByte(c, false, out); !why.empty()) return why;
  return {};
}

// A bold code is written as its escape where its brace would run into the
// markup behind it: "{" before "{" or "#", "}" before "}".
std::string LineMarkup(const Bytes& text) {
  std::size_t trailingBlanks = 0;
  while (trailingBlanks < text.size() && text[text.size() - 1 - trailingBlanks] == ' ') ++trailingBlanks;
  std::vector<std::string> markups(text.size());
  // Runs from the end because a bold code needs the final markup behind it, which may itself have
  // become an escape. Of three bold-off codes ending a line, the last stays "}", the middle one
  // becomes an escape, and the first, now followed by "{", stays "}".
  for (std::size_t i = text.size(); i-- > 0;) {
    // Blanks at the end of the line are escaped: in "ab" with two blanks behind it, indexes 2 and
    // 3 become {#20}.
    markups[i] = ByteMarkup(text[i], i >= text.size() - trailingBlanks);
    char following = i + 1 < text.size() ? markups[i + 1][0] : 0;
    if ((text[i] == BoldOn && (following == '{' || following == '#')) || (text[i] == BoldOff && following == '}')) {
      markups[i].clear();
      AppendByteEscape(markups[i], text[i]);
    }
  }
  std::string out;
  for (const std::string& markup : markups) out += markup;
  if (!out.empty() && out[0] == '@') out.insert(0, 1, '@');
  return out;
}

std::string PlainTextUtf8(const Bytes& text) {
  std::string out;
  for (Byte b : text) AppendGlyphUtf8(out, b);
  return out;
}
