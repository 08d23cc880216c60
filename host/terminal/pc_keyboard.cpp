/*
 * Builds keystroke words by putting a scan code above a character byte. Named keys take their scan
 * code from a table with a column for each modifier and carry character 0. Typed characters look
 * theirs up in a table computed at compile time from the rows of a US keyboard. The Alt keystrokes
 * use that same table for letters and some punctuation, after the keys with codes of their own are
 * dealt with.
 */
#include "host/terminal/pc_keyboard.h"

#include <array>
#include <string_view>

namespace {

struct NamedScans {
  Byte plain, shift, ctrl, alt;
};

// Indexed by the value of NamedKey, so the rows must stay in the order of that enum.
constexpr NamedScans NamedScanTable[] = {
    {0x48, 0x48, 0x8D, 0x98},  // Up
    {0x50, 0x50, 0x91, 0xA0},  // Down
    {0x4B, 0x4B, 0x73, 0x9B},  // Left
    {0x4D, 0x4D, 0x74, 0x9D},  // Right
    {0x47, 0x47, 0x77, 0x97},  // Home
    {0x4F, 0x4F, 0x75, 0x9F},  // End
    {0x49, 0x49, 0x84, 0x99},  // PgUp
    {0x51, 0x51, 0x76, 0xA1},  // PgDn
    {0x52, 0x52, 0x92, 0xA2},  // Ins
    {0x53, 0x53, 0x93, 0xA3},  // Del
    {0x3B, 0x54, 0x5E, 0x68}, {0x3C, 0x55, 0x5F, 0x69}, {0x3D, 0x56, 0x60, 0x6A},
    {0x3E, 0x57, 0x61, 0x6B}, {0x3F, 0x58, 0x62, 0x6C}, {0x40, 0x59, 0x63, 0x6D},
    {0x41, 0x5A, 0x64, 0x6E}, {0x42, 0x5B, 0x65, 0x6F}, {0x43, 0x5C, 0x66, 0x70},
    {0x44, 0x5D, 0x67, 0x71},  // F1 to F10
    {0x85, 0x87, 0x89, 0x8B},  // F11
    {0x86, 0x88, 0x8A, 0x8C},  // F12
};

// The scan code of the key that types each ASCII character on a US keyboard.
constexpr std::array<Byte, 128> MakeScanTable() {
  std::array<Byte, 128> scans{};
  auto row = [&scans](Byte first, std::string_view plain, std::string_view shifted) {
    for (std::size_t i = 0; i < plain.size(); ++i) {
      // Both characters of a key get one scan code: 'c' and 'C' are fourth in the row from 0x2B,
      // so 0x2E. The two strings must be equally long; characters in no row keep 0.
      scans[std::size_t(plain[i])] = Byte(first + i);
      scans[std::size_t(shifted[i])] = Byte(first + i);
    }
  };
  row(0x02, "1234567890-=", "!@#$%^&*()_+");
  row(0x10, "qwertyuiop[]", "QWERTYUIOP{}");
  row(0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~");
  row(0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?");
  scans[' '] = 0x39;
  return scans;
}
constexpr std::array<Byte, 128> ScanOfCharacter = MakeScanTable();

Byte LowerCase(Byte c) { return c >= 'A' && c <= 'Z' ? Byte(c + 32) : c; }

}  // namespace

Word NamedKeystroke(NamedKey key, Modifiers modifiers) {
  const NamedScans& scans = NamedScanTable[int(key)];
  Byte scan = modifiers.alt ? scans.alt : modifiers.ctrl ? scans.ctrl : modifiers.shift ? scans.shift : scans.plain;
  return MakeWord(scan, 0);
}

Word CharacterKeystroke(Byte c) {
  switch (c) {
    case 0x00: return 0x0300;  // Ctrl-@
    case 0x08: case 0x7F: return BackspaceKeystroke;
    case 0x09: return TabKeystroke;
    case 0x0A: return 0x1C0A;  // Ctrl-Enter
    case 0x0D: return EnterKeystroke;
    case 0x1B: return EscKeystroke;
    case 0x1C: return 0x2B1C;
    case 0x1D: return 0x1B1D;
    // The letter formula below would give this byte the scan code of '~' (0x29), and 0x1F none at
    // all.
    case 0x1E: return 0x071E;
    case 0x1F: return 0x0C1F;
  }
  // Ctrl with a letter: 0x03 becomes 'c', so the result is 0x2E03.
  if (c < 0x20) return MakeWord(ScanOfCharacter[std::size_t(c + 'a' - 1)], c);
  if (c < 0x80) return MakeWord(ScanOfCharacter[c], c);
  return MakeWord(0, c);  // a character of the code page without a key of its own
}

std::optional<Word> AltKeystroke(Byte c) {
  switch (c) {
    case 0x0D: return 0x1C00;
    case 0x08: case 0x7F: return 0x0E00;
    case 0x09: return 0xA500;
    case 0x1B: return 0x0100;
    case '-': return 0x8200;
    case '=': return 0x8300;
  }
  if (c >= 0x01 && c <= 0x1A) c = Byte(c + 'a' - 1);  // Ctrl-Alt-letter
  c = LowerCase(c);
  // '1' gives 0x78 and '9' gives 0x80; '0' follows them with 0x81.
  if (c >= '1' && c <= '9') return MakeWord(Byte(0x78 + c - '1'), 0);
  if (c == '0') return 0x8100;
  // Bytes from 0x80 up fail this test too, which keeps the lookup below within its 128 entries.
  bool hasAltKeystroke = (c >= 'a' && c <= 'z') || std::string_view("[];'`\\,./").find(char(c)) != std::string_view::npos;
  if (!hasAltKeystroke) return std::nullopt;
  return MakeWord(ScanOfCharacter[c], 0);
}
