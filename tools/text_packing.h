#pragma once
// Packing a line with the text-code table: at each position the longest entry
// that matches there stands in for its characters.
#include "tools/module_source.h"

Bytes PackWithTextCodes(const Bytes& text);
