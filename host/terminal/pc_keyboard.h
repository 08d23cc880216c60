#pragma once
// The keystrokes a PC keyboard gives (scan code << 8 | character) for the keys
// the terminal can report.
#include <optional>

#include "platform/machine/types.h"

enum class NamedKey { Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
                      F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

struct Modifiers {
  bool shift = false, alt = false, ctrl = false;
};

constexpr Word EnterKeystroke = 0x1C0D;
constexpr Word EscKeystroke = 0x011B;
constexpr Word BackspaceKeystroke = 0x0E08;
constexpr Word TabKeystroke = 0x0F09;
constexpr Word ShiftTabKeystroke = 0x0F00;

// Alt wins over Ctrl, Ctrl over Shift, as the BIOS reads the shift states.
Word NamedKeystroke(NamedKey key, Modifiers modifiers);
// An ASCII byte as typed (control bytes as Ctrl with a letter).
Word CharacterKeystroke(Byte c);
// Alt with the key that gives c; none for keys that have no Alt keystroke.
std::optional<Word> AltKeystroke(Byte c);
