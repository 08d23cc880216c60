#pragma once
// The KeyCode values the program tells apart. The same byte can mean a
// character or a scan code (47h is G or Home), so each set goes with its
// ExtendedKey.
#include "platform/machine/types.h"

using KeyCode = Byte;

// Keys with a character: ExtendedKey 0.
constexpr KeyCode BackspaceKey = 0x08, TabKey = 0x09, EnterKey = 0x0D, EscKey = 0x1B;

// Keys without one, by their scan code: ExtendedKey 1.
constexpr KeyCode ShiftTabKey = 0x0F, AltCKey = 0x2E, F10Key = 0x44;
constexpr KeyCode HomeKey = 0x47, UpKey = 0x48, PgUpKey = 0x49, LeftKey = 0x4B, RightKey = 0x4D,
                  EndKey = 0x4F, DownKey = 0x50, PgDnKey = 0x51, InsKey = 0x52, DelKey = 0x53;
constexpr KeyCode ShiftF1Key = 0x54, ShiftF3Key = 0x56, CtrlPgUpKey = 0x84;
