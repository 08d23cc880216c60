#pragma once
// Conversions between the UTF-8 of module sources and code page 437 bytes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/machine/types.h"

// The code points of a UTF-8 text; empty when the text is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

// The code page 437 byte that shows the character, if any.
std::optional<Byte> Cp437ByteFor(char32_t character);

// Appends the character that a code page 437 byte shows, as UTF-8.
void AppendGlyphUtf8(std::string& out, Byte b);

// "U+2603" for messages.
std::string CodePointName(char32_t character);
