// Handle slots, file attributes and the host's error numbers in DOS terms.
#include "platform/dos/dos_handles.h"

#include <cerrno>

constexpr Byte TableAttributeBits = 0x26;  // hidden, system, archive
constexpr Byte ArchiveBit = 0x20;
constexpr Byte DirectoryBit = 0x10;
constexpr Byte ReadOnlyBit = 0x01;

DosHandle* OpenHandle(Word number) {
  // The range test comes first, so a number of 20 or more never indexes the table. A slot marked
  // Closed counts as no handle.
  if (number >= HandleCount || Dos.handles[number].kind == HandleKind::Closed) return nullptr;
  return &Dos.handles[number];
}

int FreeHandleNumber() {
  // The lowest closed slot wins: with 0 to 4 open except 2, the answer is 2. Nothing is reserved
  // here; the slot stays free until its kind changes.
  for (std::size_t i = 0; i < HandleCount; ++i) {
    if (Dos.handles[i].kind == HandleKind::Closed) return int(i);
  }
  return -1;
}

DosHandle DeviceHandle(DeviceKind device) {
  DosHandle handle;
  switch (device) {
    case DeviceKind::Console: handle.kind = HandleKind::Console; break;
    case DeviceKind::Null: handle.kind = HandleKind::Null; break;
    case DeviceKind::Printer: handle.kind = HandleKind::Printer; break;
    case DeviceKind::EmsDevice: handle.kind = HandleKind::EmsDevice; break;
    case DeviceKind::UnconnectedPort: handle.kind = HandleKind::UnconnectedPort; break;
    // No device leaves the kind at its default, Closed.
    case DeviceKind::None: break;
  }
  return handle;
}

Byte EntryAttributes(const std::string& hostPath, const HostStat& stat) {
  Byte attributes = stat.isDirectory ? DirectoryBit : ArchiveBit;
  auto it = Dos.attributes.find(hostPath);
  // A recorded value replaces the default archive bit instead of adding to it: a file recorded as
  // 0x02 gives 0x02, not 0x22.
  if (it != Dos.attributes.end()) attributes = Byte((attributes & DirectoryBit) | it->second);
  if (!stat.writable) attributes |= ReadOnlyBit;
  return attributes;
}

void RecordAttributes(const std::string& hostPath, Byte attributes) {
  // The mask drops the read-only and directory bits, which EntryAttributes takes from the host:
  // 0x21 is stored as 0x20.
  Dos.attributes[hostPath] = Byte(attributes & TableAttributeBits);
}

void ForgetAttributes(const std::string& hostPath) { Dos.attributes.erase(hostPath); }

Word DosErrorFromHost(int result) {
  switch (-result) {
    case ENOENT: return ErrorFileNotFound;
    case ENOTDIR: return ErrorPathNotFound;
    case EMFILE:
    case ENFILE: return ErrorTooManyOpenFiles;
    case EBADF: return ErrorInvalidHandle;
    case EEXIST: return ErrorFileExists;
    case ENOMEM: return ErrorNotEnoughMemory;
    case EIO:
    case ENOSPC: return ErrorWriteFault;
    default: return ErrorAccessDenied;
  }
}
