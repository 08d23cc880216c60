// Conversion between text and whole numbers.
#include "platform/runtime/runtime.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(UpCase(Byte(c)));
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Decimal numbers must fit in 32 bits with their sign; hexadecimal digits
// fill the 32 bits as they come, so "$FFFFFFFF" is -1.
void Val(std::string_view text, LongInt& value, Integer& code) {
  value = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  auto fail = [&](std::size_t at) {
    value = 0;
    code = Integer(at + 1);
  };
  if (i == text.size()) return fail(i);
  LongWord magnitude = 0;
  for (; i < text.size(); ++i) {
    int digit = hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
    if (digit < 0) return fail(i);
    if (hex) {
      if (magnitude > 0x0FFFFFFF) return fail(i);
      magnitude = magnitude << 4 | LongWord(digit);
    } else {
      unsigned long long next = (unsigned long long)magnitude * 10 + unsigned(digit);
      if (next > (negative ? 0x80000000ULL : 0x7FFFFFFFULL)) return fail(i);
      magnitude = LongWord(next);
    }
  }
  value = LongInt(negative ? LongWord(0) - magnitude : magnitude);
  code = 0;
}

String NumberString(LongInt value, Integer width) {
  char digits[12];
  int n = 0;
  LongWord magnitude = value < 0 ? LongWord(0) - LongWord(value) : LongWord(value);
  do {
    digits[n++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[n++] = '-';
  String s;
  for (int pad = width - n; pad > 0; --pad) s.Append(' ');
  while (n > 0) s.Append(Byte(digits[--n]));
  return s;
}
