#pragma once
// What a child program writes to its terminal, made fit for the BIOS teletype:
// terminal escape sequences are dropped, CR, LF, BS, TAB and BEL pass, other
// control bytes are dropped, and UTF-8 characters become their code page 437
// bytes ("?" where the code page has none).
#include <string>
#include <string_view>

#include "platform/machine/types.h"

struct TeletypeFilter {
  enum class State { Text, Escape, Csi, Designate, String, StringEscape } state = State::Text;
  char32_t codePoint = 0;
  int continuationBytes = 0;  // UTF-8 bytes still expected
};

// The bytes for the teletype; a sequence cut between two calls goes on in the next.
std::string FilterChildOutput(TeletypeFilter& filter, std::string_view bytes);
