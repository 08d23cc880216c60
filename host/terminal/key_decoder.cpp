#include "host/terminal/key_decoder.h"

#include <optional>

#include "host/terminal/pc_keyboard.h"
#include "platform/machine/cp437.h"

namespace {

constexpr char Esc = 0x1B;

struct Parsed {
  std::size_t length = 0;  // bytes used; 0: incomplete
  std::optional<KeyEvent> event;  // none: a sequence that means no key
};

KeyEvent Keystroke(Word w) { return KeyEvent{KeyEvent::Kind::Keystroke, w}; }

Modifiers ModifiersFromParameter(int m) {
  int bits = m > 1 ? m - 1 : 0;
  return Modifiers{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

std::optional<NamedKey> KeyOfFinal(char final) {
  switch (final) {
    case 'A': return NamedKey::Up;
    case 'B': return NamedKey::Down;
    case 'C': return NamedKey::Right;
    case 'D': return NamedKey::Left;
    case 'H': return NamedKey::Home;
    case 'F': return NamedKey::End;
    case 'P': return NamedKey::F1;
    case 'Q': return NamedKey::F2;
    case 'R': return NamedKey::F3;
    case 'S': return NamedKey::F4;
  }
  return std::nullopt;
}

std::optional<NamedKey> KeyOfTildeNumber(int n) {
  switch (n) {
    case 1: case 7: return NamedKey::Home;
    case 2: return NamedKey::Insert;
    case 3: return NamedKey::Delete;
    case 4: case 8: return NamedKey::End;
    case 5: return NamedKey::PageUp;
    case 6: return NamedKey::PageDown;
    case 11: case 12: case 13: case 14: case 15: return NamedKey(int(NamedKey::F1) + n - 11);
    case 17: case 18: case 19: case 20: case 21: return NamedKey(int(NamedKey::F6) + n - 17);
    case 23: return NamedKey::F11;
    case 24: return NamedKey::F12;
  }
  return std::nullopt;
}

// "n;m" into two numbers (missing ones 0 and 1).
void ReadParameters(std::string_view params, int& n, int& m) {
  n = 0;
  m = 1;
  int* target = &n;
  bool seenDigit = false;
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      if (!seenDigit) *target = 0;
      *target = *target * 10 + (c - '0');
      seenDigit = true;
    } else if (c == ';' && target == &n) {
      target = &m;
      seenDigit = false;
    }
  }
}

std::optional<KeyEvent> CsiKey(std::string_view params, char final) {
  int n, m;
  ReadParameters(params, n, m);
  if (final == 'Z') return Keystroke(ShiftTabKeystroke);
  // rxvt marks Ctrl and Shift in the final byte of the "~" keys.
  Modifiers rxvt{final == '$' || final == '@', false, final == '^' || final == '@'};
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    auto key = KeyOfTildeNumber(n);
    if (!key) return std::nullopt;
    Modifiers mods = final == '~' ? ModifiersFromParameter(m) : rxvt;
    return Keystroke(NamedKeystroke(*key, mods));
  }
  if (final >= 'a' && final <= 'd') {  // rxvt: Shift with a cursor key
    return Keystroke(NamedKeystroke(*KeyOfFinal(char(final - 32)), Modifiers{true, false, false}));
  }
  auto key = KeyOfFinal(final);
  if (!key) return std::nullopt;
  return Keystroke(NamedKeystroke(*key, ModifiersFromParameter(m)));
}

// ESC [ ... final, from just after the "[".
Parsed ParseCsi(std::string_view rest) {
  // The Linux console: ESC [ [ A to E for F1 to F5.
  if (!rest.empty() && rest[0] == '[') {
    if (rest.size() < 2) return {};
    if (rest[1] >= 'A' && rest[1] <= 'E')
      return {4, Keystroke(NamedKeystroke(NamedKey(int(NamedKey::F1) + rest[1] - 'A'), {}))};
    return {4, std::nullopt};
  }
  for (std::size_t i = 0; i < rest.size(); ++i) {
    unsigned char c = rest[i];
    if (c >= 0x40 && c <= 0x7E) return {i + 3, CsiKey(rest.substr(0, i), char(c))};
    if (c == '$' && i > 0) return {i + 3, CsiKey(rest.substr(0, i), '$')};
    if (c < 0x20 || c > 0x7E) return {i + 2, std::nullopt};  // broken: drop what came
  }
  return {};
}

// ESC O final, from just after the "O"; parameters as in CSI may come between.
Parsed ParseSs3(std::string_view rest) {
  for (std::size_t i = 0; i < rest.size(); ++i) {
    char c = rest[i];
    if ((c >= '0' && c <= '9') || c == ';') continue;
    if (c >= 'a' && c <= 'd') {  // rxvt: Ctrl with a cursor key
      return {i + 3, Keystroke(NamedKeystroke(*KeyOfFinal(char(c - 32)), Modifiers{false, false, true}))};
    }
    int n, m;
    ReadParameters(rest.substr(0, i), n, m);
    if (n > 1 && m == 1) m = n;  // "ESC O 5 P": the modifier alone
    auto key = KeyOfFinal(c);
    if (!key) return {i + 3, std::nullopt};
    return {i + 3, Keystroke(NamedKeystroke(*key, ModifiersFromParameter(m)))};
  }
  return {};
}

// A UTF-8 character; its code page byte, or no key when the code page lacks it.
Parsed ParseUtf8(std::string_view bytes) {
  unsigned char lead = bytes[0];
  std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
  if (length == 1) return {1, std::nullopt};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return {};
    unsigned char c = bytes[i];
    if ((c & 0xC0) != 0x80) return {i, std::nullopt};
    code = code << 6 | (c & 0x3F);
  }
  auto byte = Cp437FromUnicode(code);
  if (!byte) return {length, std::nullopt};
  return {length, Keystroke(CharacterKeystroke(*byte))};
}

Parsed ParseSingle(unsigned char c) {
  if (c == 0x03) return {1, KeyEvent{KeyEvent::Kind::CtrlBreak, 0}};
  if (c == 0x1A) return {1, KeyEvent{KeyEvent::Kind::Suspend, 0}};
  return {1, Keystroke(CharacterKeystroke(c))};
}

Parsed ParseOne(std::string_view bytes) {
  unsigned char c = bytes[0];
  if (c >= 0x80) return ParseUtf8(bytes);
  if (c != Esc) return ParseSingle(c);
  if (bytes.size() < 2) return {};
  unsigned char next = bytes[1];
  if (next == '[') return ParseCsi(bytes.substr(2));
  if (next == 'O') return ParseSs3(bytes.substr(2));
  if (next == Esc) return {1, Keystroke(EscKeystroke)};
  if (auto alt = AltKeystroke(next)) return {2, Keystroke(*alt)};
  return {1, Keystroke(EscKeystroke)};
}

}  // namespace

void DecodeKeys(KeyDecoder& decoder, std::string_view bytes, std::vector<KeyEvent>& out) {
  decoder.pending.append(bytes);
  std::string_view rest = decoder.pending;
  while (!rest.empty()) {
    Parsed parsed = ParseOne(rest);
    if (parsed.length == 0) break;
    if (parsed.event) out.push_back(*parsed.event);
    rest.remove_prefix(parsed.length);
  }
  decoder.pending.erase(0, decoder.pending.size() - rest.size());
}

void FlushPendingKeys(KeyDecoder& decoder, std::vector<KeyEvent>& out) {
  std::string_view rest = decoder.pending;
  while (!rest.empty()) {
    Parsed parsed = ParseOne(rest);
    if (parsed.length == 0) {
      // Incomplete: ESC alone is Esc; ESC [ or ESC O is Alt with the bracket or
      // the letter; anything else that was cut off is dropped.
      if (rest[0] == Esc && rest.size() == 1) out.push_back(Keystroke(EscKeystroke));
      if (rest[0] == Esc && rest.size() == 2) {
        if (auto alt = AltKeystroke(Byte(rest[1]))) out.push_back(Keystroke(*alt));
      }
      break;
    }
    if (parsed.event) out.push_back(*parsed.event);
    rest.remove_prefix(parsed.length);
  }
  decoder.pending.clear();
}
