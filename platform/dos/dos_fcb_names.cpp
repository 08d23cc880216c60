/*
 * Converts names to the blank-padded eleven-byte form and compares them there byte by byte, so
 * find first can match a pattern against a folder's entries without handling the dot. Both sides
 * must come from ToFcbName, which supplies the upper case and padding the comparison relies on.
 */
#include "platform/dos/dos_fcb_names.h"

#include "platform/machine/short_string.h"

namespace {

// Fills a field from text; false when text is longer than the field.
bool FillField(std::string_view text, Byte* field, std::size_t width) {
  std::size_t at = 0;
  for (char c : text) {
    if (c == '*') {
      while (at < width) field[at++] = '?';
      // Text after the star is ignored: A*B becomes A and seven question marks.
      return true;
    }
    if (at == width) return false;
    field[at++] = UpCase(Byte(c));
  }
  return true;
}

}  // namespace

bool ToFcbName(std::string_view name, FcbName& out) {
  out.fill(' ');
  // Handled before the split, which would reject both for their empty base.
  if (name == "." || name == "..") {
    for (std::size_t i = 0; i < name.size(); ++i) out[i] = '.';
    return true;
  }
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  // Rejects .TXT and A.B.C.
  if (base.empty() || extension.find('.') != std::string_view::npos) return false;
  return FillField(base, out.data(), 8) && FillField(extension, out.data() + 8, 3);
}

bool HasWildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool FcbNameMatches(const FcbName& pattern, const FcbName& name) {
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A question mark also matches padding, so A? matches the name A.
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

bool IsFcbTerminator(Byte c) {
  constexpr std::string_view Terminators = ":.;,=+\t <>|/\"[]\\";
  return c < 0x20 || Terminators.find(char(c)) != std::string_view::npos;
}
