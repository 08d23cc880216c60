#pragma once
// Lays a read module out into the index record and the two text banks.
// Throws SourceError when the lines do not fit the two banks.
#include <string_view>

#include "tools/content_builder.h"
#include "tools/module_source.h"

ModuleBlocks LayOutBlocks(const ModuleSource& module, std::string_view fileName,
                          const BuildOptions& options, BuildStats& stats);
