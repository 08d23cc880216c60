// Writing to text files: through the file's buffer, written with DOS function
// 40h when it is full; a character device gets every write call at once, the
// console gets it straight on the screen.
#include <algorithm>
#include <cstring>

#include "platform/console/console.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/runtime_internal.h"
#include "platform/runtime/text_file_internal.h"

namespace {

bool ReadyForOutput(TextFile& f) {
  if (InOutRes != 0) return false;
  if (f.mode == TextFile::Mode::Output) return true;
  InOutRes = f.mode == TextFile::Mode::Closed ? FileNotOpenError : FileNotOpenForOutputError;
  return false;
}

void PutBytes(TextFile& f, std::string_view bytes) {
  if (!ReadyForOutput(f)) return;
  if (f.console) {
    ConsoleWrite(bytes);
    return;
  }
  while (!bytes.empty()) {
    if (f.bufferUsed >= f.bufferSize) {
      FlushTextFile(f);
      if (InOutRes != 0) return;
    }
    std::size_t n = std::min<std::size_t>(bytes.size(), f.bufferSize - f.bufferUsed);
    std::memcpy(BufferOf(f) + f.bufferUsed, bytes.data(), n);
    f.bufferUsed = Word(f.bufferUsed + n);
    bytes.remove_prefix(n);
  }
  if (f.device) FlushTextFile(f);
}

}  // namespace

void FlushTextFile(TextFile& f) {
  Word count = f.bufferUsed;
  f.bufferUsed = 0;
  if (count == 0) return;
  Integer status = DosWriteBytes(f.handle, BufferOf(f), count);
  if (status != 0) InOutRes = status;
}

void WriteChar(TextFile& f, Byte c) {
  char ch = char(c);
  PutBytes(f, std::string_view(&ch, 1));
}

void WriteString(TextFile& f, std::string_view s) { PutBytes(f, s); }

void WriteNumber(TextFile& f, LongInt value, Integer width) {
  PutBytes(f, NumberString(value, width).View());
}

void WriteLine(TextFile& f) { PutBytes(f, "\r\n"); }
