#pragma once
// Whether blocks read back from a built file are a module as the builder lays
// one out, so that decoding them reads nothing out of place: every count within
// its field, every string within its slot, the section starts in order, and
// every line starting inside its bank and ending with a carriage return there.
#include "tools/content_builder.h"

bool IsCompleteBuiltModule(const ModuleBlocks& blocks);
