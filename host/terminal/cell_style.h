#pragma once
// How a text-mode attribute byte looks, in the 16 CGA colours: on a colour
// adapter the low nibble is the foreground and the high nibble the background,
// whose bit 7 blinks while blinking is on and is a bright background while it is
// off; in mode 7 the monochrome adapter's rules apply (normal, intense,
// underline, reverse, invisible).
#include "platform/machine/types.h"

struct CellStyle {
  Byte foreground = 7;  // CGA colour number 0 to 15
  Byte background = 0;
  bool blink = false;
  bool underline = false;
  bool operator==(const CellStyle&) const = default;
};

CellStyle StyleOfAttribute(Byte attribute, bool monochrome, bool blinking);
