#include "screen/strings.h"

#include <cstring>

String FillString(Byte ch, Byte n) {
  String s;
  std::memset(s.chars, ch, n);
  s.SetLength(n);
  return s;
}

// A skip search: the window moves on by the table entry of its last byte, and
// only a window that ends in the pattern's last character is compared. A failed
// comparison moves the window by one.
Integer FindText(const String& pattern, const String& text) {
  const Integer m = pattern.Length();
  const Integer n = text.Length();
  if (m == 0 || n == 0) return 0;

  if (m == 1) {
    const void* hit = std::memchr(text.chars, pattern[1], std::size_t(n));
    return hit ? Integer(static_cast<const Byte*>(hit) - text.chars + 1) : 0;
  }

  Byte skip[256];
  std::memset(skip, Byte(m), sizeof skip);
  for (Integer i = 1; i <= m - 1; ++i) skip[pattern[i]] = Byte(m - i);
  skip[pattern[m]] = 0;

  if (n < m) return 0;
  Integer e = m;
  for (;;) {
    Byte s = skip[text[e]];
    if (s != 0) {
      if (e + s > n) return 0;
      e = Integer(e + s);
      continue;
    }
    Integer k = 0;
    while (k < m && pattern[m - k] == text[e - k]) ++k;
    if (k == m) return Integer(e - m + 1);
    if (e + 1 > n) return 0;
    ++e;
  }
}
