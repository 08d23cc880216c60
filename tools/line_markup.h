#pragma once
// The markup inside a manuscript line and inside the strings of the settings.
#include <string>
#include <string_view>

#include "tools/module_source.h"

// A manuscript line in code page 437: "{" and "}" the bold pair, "{{" and "}}"
// the braces, "{#HH}" any byte but the carriage return. Returns the reason when
// the line cannot be taken (empty when it can).
std::string ParseLineMarkup(std::u32string_view line, Bytes& out);

// A title, label, banner or info line: its characters as they stand.
std::string ParsePlainText(std::u32string_view text, Bytes& out);

// The source form of a manuscript line's plain text (text codes expanded).
std::string LineMarkup(const Bytes& text);
std::string PlainTextUtf8(const Bytes& text);
