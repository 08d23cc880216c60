#pragma once
// The C++ source that carries a built module in a deliverable's static data, and
// reading the blocks back out of such a source.
#include <optional>
#include <string>
#include <string_view>

#include "tools/content_builder.h"

std::string GeneratedSource(const ModuleBlocks& blocks, std::string_view sourceName);

// True when text is a source that GeneratedSource wrote.
bool IsGeneratedSource(std::string_view text);
std::optional<ModuleBlocks> BlocksFromGeneratedSource(std::string_view text);
