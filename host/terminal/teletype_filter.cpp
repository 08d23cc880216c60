/*
 * Runs each byte through a small state machine and returns what is left as text. Only the Text
 * state produces output; the others swallow an escape sequence until its end is seen. The state
 * and a half-read UTF-8 character live in the caller's filter, so one filter must serve one
 * stream, in order.
 */
#include "host/terminal/teletype_filter.h"

#include "platform/machine/cp437.h"

namespace {

constexpr char Esc = 0x1B;
constexpr char Bel = 0x07;

bool PassesAsControl(unsigned char c) {
  return c == '\r' || c == '\n' || c == '\b' || c == '\t' || c == Bel;
}

void EndCodePoint(TeletypeFilter& f, std::string& out) {
  auto byte = Cp437FromUnicode(f.codePoint);
  out.push_back(byte ? char(*byte) : '?');
}

void TextByte(TeletypeFilter& f, unsigned char c, std::string& out) {
  if (f.continuationBytes > 0) {
    if ((c & 0xC0) == 0x80) {
      // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
      f.codePoint = f.codePoint << 6 | (c & 0x3F);
      if (--f.continuationBytes == 0) EndCodePoint(f, out);
      return;
    }
    // The character was cut short: it becomes one '?', and the byte that broke it is then handled
    // in its own right, so C3 41 gives "?A".
    f.continuationBytes = 0;
    out.push_back('?');
  }
  if (c == Esc) {
    f.state = TeletypeFilter::State::Escape;
  } else if (c >= 0x20 && c < 0x7F) {
    out.push_back(char(c));
  } else if (c < 0x20) {
    if (PassesAsControl(c)) out.push_back(char(c));
  } else if ((c & 0xE0) == 0xC0) {
    f.codePoint = c & 0x1F;
    f.continuationBytes = 1;
  } else if ((c & 0xF0) == 0xE0) {
    f.codePoint = c & 0x0F;
    f.continuationBytes = 2;
  } else if ((c & 0xF8) == 0xF0) {
    f.codePoint = c & 0x07;
    f.continuationBytes = 3;
  } else if (c != 0x7F) {
    // A continuation byte with no lead, or a byte that can't start a character; DEL is dropped
    // without a mark.
    out.push_back('?');
  }
}

}  // namespace

std::string FilterChildOutput(TeletypeFilter& f, std::string_view bytes) {
  using State = TeletypeFilter::State;
  std::string out;
  for (unsigned char c : bytes) {
    switch (f.state) {
      case State::Text:
        TextByte(f, c, out);
        break;
      case State::Escape:
        if (c == '[') {
          f.state = State::Csi;
        } else if (c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_') {
          f.state = State::String;
        } else if (c >= 0x20 && c <= 0x2F) {
          // One more byte belongs to the sequence, as in ESC ( B.
          f.state = State::Designate;
        } else {
          f.state = State::Text;
        }
        break;
      case State::Csi:
        if (c >= 0x40 && c <= 0x7E) f.state = State::Text;
        if (c == Esc) f.state = State::Escape;
        break;
      case State::Designate:
        f.state = State::Text;
        break;
      case State::String:
        if (c == Bel) f.state = State::Text;
        if (c == Esc) f.state = State::StringEscape;
        break;
      case State::StringEscape:
        f.state = c == '\\' ? State::Text : State::String;
        break;
    }
  }
  return out;
}
