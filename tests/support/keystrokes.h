#pragma once
// The keystrokes that tests put into the BIOS keyboard buffer, scan code << 8 |
// character, built on the key codes that the program compares with.
#include "platform/machine/types.h"
#include "screen/key_codes.h"

namespace Key {

constexpr Word Extended(KeyCode scan) { return Word(scan << 8); }
constexpr Word Keystroke(Byte scan, KeyCode character) { return Word(scan << 8 | character); }
// A character as the keypad and Alt give it: without a scan code.
constexpr Word Char(char c) { return Word(Byte(c)); }

constexpr Word Up = Extended(UpKey), Down = Extended(DownKey), Left = Extended(LeftKey),
               Right = Extended(RightKey), PgUp = Extended(PgUpKey), PgDn = Extended(PgDnKey),
               Home = Extended(HomeKey), End = Extended(EndKey), Ins = Extended(InsKey),
               Del = Extended(DelKey), ShiftTab = Extended(ShiftTabKey), ShiftF1 = Extended(ShiftF1Key),
               ShiftF3 = Extended(ShiftF3Key), F10 = Extended(F10Key), CtrlPgUp = Extended(CtrlPgUpKey),
               AltC = Extended(AltCKey);
// F1, which the program never asks for, and the keys that it meets only as the
// scan code 20h below theirs, through the upper-casing.
constexpr Word F1 = Extended(0x3B), CtrlF7 = Extended(0x64), CtrlF10 = Extended(0x67),
               AltF1 = Extended(0x68), AltF2 = Extended(0x69), AltF4 = Extended(0x6B),
               AltF6 = Extended(0x6D), AltF8 = Extended(0x6F), AltF9 = Extended(0x70),
               AltF10 = Extended(0x71), CtrlLeft = Extended(0x73), CtrlRight = Extended(0x74),
               CtrlPgDn = Extended(0x76);
// Keys with a character, with their keys' scan codes.
constexpr Word Esc = Keystroke(0x01, EscKey), Backspace = Keystroke(0x0E, BackspaceKey),
               Tab = Keystroke(0x0F, TabKey), Enter = Keystroke(0x1C, EnterKey), Space = Keystroke(0x39, ' ');

}  // namespace Key
