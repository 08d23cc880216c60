// Writing to a handle: a file on the host, the console through the BIOS
// teletype, the printer (a cooked write stops at 1Ah), a port with nothing
// behind it (a write fault), or nowhere.
#include "platform/dos/dos_write.h"

#include <cerrno>
#include <cstring>

#include "platform/dos/dos_handles.h"
#include "platform/machine/host.h"
#include "platform/machine/memory.h"

namespace {

constexpr Byte EndOfFile = 0x1A;

void WriteConsole(const Byte* bytes, Word count) {
  for (Word i = 0; i < count; ++i) {
    Registers teletype;
    teletype.set_ah(0x0E);
    teletype.set_al(bytes[i]);
    Intr(0x10, teletype);
  }
}

// A disk that fills up is no error to DOS: it writes what fits and says how much.
void WriteFileBytes(Registers& regs, const DosHandle& handle, const Byte* bytes, Word count) {
  Word written = 0;
  while (written < count) {
    long n = Host().files->Write(handle.hostFd, bytes + written, count - written);
    if (n == -ENOSPC || n == 0) break;
    if (n < 0) return DosFail(regs, DosErrorFromHost(int(n)));
    written = Word(written + n);
  }
  regs.ax = written;
  DosSucceed(regs);
}

void WritePrinter(Registers& regs, const DosHandle& handle, const Byte* bytes, Word count) {
  if (!handle.raw) {
    const void* end = std::memchr(bytes, EndOfFile, count);
    if (end != nullptr) count = Word(static_cast<const Byte*>(end) - bytes);
  }
  if (count > 0 && (Host().printer == nullptr || !Host().printer->Write(bytes, count))) {
    return DosFail(regs, ErrorWriteFault);
  }
  regs.ax = count;
  DosSucceed(regs);
}

}  // namespace

void WriteHandle(Registers& regs) {
  DosHandle* handle = OpenHandle(regs.bx);
  if (handle == nullptr) return DosFail(regs, ErrorInvalidHandle);
  if (handle->access == 0) return DosFail(regs, ErrorAccessDenied);
  const Byte* bytes = HostAddress(Ptr(regs.ds, regs.dx));
  Word count = regs.cx;
  switch (handle->kind) {
    case HandleKind::File: return WriteFileBytes(regs, *handle, bytes, count);
    case HandleKind::Printer: return WritePrinter(regs, *handle, bytes, count);
    // Nothing answers on the line: the write times out as a device fault.
    case HandleKind::UnconnectedPort: return DosFail(regs, ErrorWriteFault);
    case HandleKind::Console: WriteConsole(bytes, count); break;
    case HandleKind::Null:
    case HandleKind::EmsDevice:
    case HandleKind::Closed: break;
  }
  regs.ax = count;
  DosSucceed(regs);
}
