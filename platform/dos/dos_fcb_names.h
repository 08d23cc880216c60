#pragma once
// Names in the eleven-byte form of a file control block: eight name bytes and
// three extension bytes, blank-padded and upper-cased; "*" fills its field with "?".
#include <array>
#include <string_view>

#include "platform/machine/types.h"

using FcbName = std::array<Byte, 11>;

// False when the name does not fit the 8.3 form.
bool ToFcbName(std::string_view name, FcbName& out);
bool HasWildcards(std::string_view name);
// "?" in the pattern matches any byte.
bool FcbNameMatches(const FcbName& pattern, const FcbName& name);
// Separators that end a name in a file control block parse.
bool IsFcbTerminator(Byte c);
