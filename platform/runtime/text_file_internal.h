#pragma once
// What the text-file operations share.
#include "platform/runtime/runtime.h"

constexpr Integer FileNotOpenError = 103;
constexpr Integer FileNotOpenForOutputError = 105;

// Writes the buffered bytes out; the outcome becomes the I/O status.
void FlushTextFile(TextFile& f);
inline Byte* BufferOf(TextFile& f) { return f.buffer != nullptr ? f.buffer : f.ownBuffer; }
