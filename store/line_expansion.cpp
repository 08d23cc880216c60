/*
 * Turns stored line bytes into plain text in one pass, writing straight into the string's buffer
 * and setting its length at the end.
 */
#include "store/line_expansion.h"

#include <algorithm>
#include <cstring>

void ExpandLineBytes(const Byte* position, bool expandTextCodes, bool keepHighlightCodes,
                     const TextCodeEntry* table, String& text) {
  Byte* out = text.chars;
  std::size_t length = text.length;
  auto append = [&](const Byte* from, std::size_t count) {
    // Cuts the piece to the room left: at length 253 a tab adds only 2 of its 8 blanks.
    count = std::min(count, String::capacity - length);
    std::memcpy(out + length, from, count);
    length += count;
  };
  static constexpr Byte TabBlanks[TabWidth] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  for (; *position != LineEnd; ++position) {
    Byte b = *position;
    if (b == Tab) {
      append(TabBlanks, TabWidth);
    } else if (expandTextCodes && InTextCodeSet(b)) {
      // The table starts at the first code: with that at 7Fh, byte 81h takes entry 2, " you ".
      const TextCodeEntry& entry = table[b - FirstTextCode];
      append(entry.chars, entry.length);
    } else if (InHighlightCodes(b) && !keepHighlightCodes) {
      continue;
    } else if (length < String::capacity) {
      out[length++] = b;
    }
  }
  text.length = Byte(length);
}
