#pragma once
// Turns the bytes a terminal sends for the user's keys into PC keystrokes. The
// common terminal dialects are understood: CSI and SS3 sequences with xterm's
// modifier parameter, the VT220 "~" keys, the Linux console's function keys,
// ESC before a key for Alt, UTF-8 characters.
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/types.h"

struct KeyEvent {
  enum class Kind { Keystroke, CtrlBreak, Suspend } kind = Kind::Keystroke;
  Word keystroke = 0;  // scan code << 8 | character
  bool operator==(const KeyEvent&) const = default;
};

struct KeyDecoder {
  std::string pending;  // the start of a sequence whose end has not come yet
};

// Decodes all that is complete; the start of a possible sequence stays pending.
void DecodeKeys(KeyDecoder& decoder, std::string_view bytes, std::vector<KeyEvent>& out);
// Nothing more came: the pending bytes are taken as they stand, so that a lone
// ESC is the Esc key and ESC with a letter is Alt with the letter.
void FlushPendingKeys(KeyDecoder& decoder, std::vector<KeyEvent>& out);
