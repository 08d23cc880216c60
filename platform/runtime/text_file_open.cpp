// Text files over DOS handles: binding a name, opening, closing, erasing, the
// buffer, and the status of the last operation.
#include "platform/machine/interrupts.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/runtime_internal.h"
#include "platform/runtime/text_file_internal.h"

Integer InOutRes = 0;
TextFile Input;
TextFile Output;

namespace {

// Handles 0 to 4 are the ones DOS gave the process; they stay open.
constexpr Word FirstOwnHandle = 5;

// Opens (3Dh) or creates (3Ch) the file by its name; an empty name is the
// standard input or output. A failed call keeps DOS's error code as the status.
void Open(TextFile& f, TextFile::Mode mode) {
  if (InOutRes != 0) return;
  if (f.mode != TextFile::Mode::Closed) Close(f);
  if (InOutRes != 0) return;
  f.bufferUsed = 0;
  f.console = false;
  if (f.name.Empty()) {
    f.handle = mode == TextFile::Mode::Input ? 0 : 1;
  } else {
    FarPtr name = PutPathName(f.name.View());
    Registers regs;
    regs.ax = mode == TextFile::Mode::Input ? 0x3D00 : 0x3C00;
    regs.cx = 0;
    regs.ds = name.segment;
    regs.dx = name.offset;
    MsDos(regs);
    if (regs.carry()) {
      InOutRes = Integer(regs.ax);
      return;
    }
    f.handle = regs.ax;
  }
  f.mode = mode;
  f.device = IsCharacterDevice(f.handle);
}

}  // namespace

Integer IOResult() {
  Integer status = InOutRes;
  InOutRes = 0;
  return status;
}

void Assign(TextFile& f, std::string_view name) {
  f.mode = TextFile::Mode::Closed;
  f.name = name;
  f.handle = 0;
  f.buffer = f.ownBuffer;
  f.bufferSize = TextFileDefaultBuffer;
  f.bufferUsed = 0;
  f.device = false;
  f.console = false;
}

void Reset(TextFile& f) { Open(f, TextFile::Mode::Input); }
void Rewrite(TextFile& f) { Open(f, TextFile::Mode::Output); }

void Close(TextFile& f) {
  if (InOutRes != 0) return;
  if (f.mode == TextFile::Mode::Closed) {
    InOutRes = FileNotOpenError;
    return;
  }
  if (f.mode == TextFile::Mode::Output) FlushTextFile(f);
  f.mode = TextFile::Mode::Closed;
  if (f.console || f.handle < FirstOwnHandle) return;
  Registers regs;
  regs.ax = 0x3E00;
  regs.bx = f.handle;
  MsDos(regs);
  if (regs.carry() && InOutRes == 0) InOutRes = Integer(regs.ax);
}

void Erase(TextFile& f) {
  if (InOutRes != 0) return;
  FarPtr name = PutPathName(f.name.View());
  Registers regs;
  regs.ax = 0x4100;
  regs.ds = name.segment;
  regs.dx = name.offset;
  MsDos(regs);
  if (regs.carry()) InOutRes = Integer(regs.ax);
}

// Bytes still waiting in the old buffer go out first, so none are lost.
void SetTextBuf(TextFile& f, Byte* buffer, Word size) {
  if (f.mode == TextFile::Mode::Output && f.bufferUsed > 0) FlushTextFile(f);
  f.buffer = buffer;
  f.bufferSize = size;
  f.bufferUsed = 0;
}
