// Interrupt 21h, files and handles: 3Ch create, 3Dh open, 3Eh close, 3Fh read,
// 40h write (dos_write.cpp), 41h delete, 42h move the file pointer,
// 43h attributes, 45h duplicate, 5Bh create new.
#include <cstdio>

#include "platform/dos/dos_write.h"
#include "platform/dos/dos_functions.h"
#include "platform/dos/dos_handles.h"
#include "platform/machine/memory.h"

namespace {

constexpr Byte ReadOnlyBit = 0x01;
constexpr Byte ArchiveBit = 0x20;
constexpr Word SettableAttributes = 0x27;

ResolvedPath PathAt(const Registers& regs) { return ResolvePathAt(Ptr(regs.ds, regs.dx)); }

void OpenDevice(Registers& regs, DeviceKind device, Byte access) {
  int number = FreeHandleNumber();
  if (number < 0) return DosFail(regs, ErrorTooManyOpenFiles);
  Dos.handles[number] = DeviceHandle(device);
  Dos.handles[number].access = access;
  regs.ax = Word(number);
  DosSucceed(regs);
}

void EnterFile(Registers& regs, int number, int fd, const ResolvedPath& path, Byte access) {
  DosHandle& handle = Dos.handles[number];
  handle = DosHandle{};
  handle.kind = HandleKind::File;
  handle.hostFd = fd;
  handle.access = access;
  handle.drive = Byte(UpCase(Byte(path.drive->letter)) - 'A');
  handle.hostPath = path.hostPath;
  handle.hostDevice = path.stat && path.stat->isCharDevice;
  regs.ax = Word(number);
  DosSucceed(regs);
}

// 3Ch and 5Bh: CX attributes; a new file has the name as the program gave it.
void Create(Registers& regs, bool exclusive) {
  ResolvedPath path = PathAt(regs);
  if (path.error != 0) return DosFail(regs, path.error);
  if (path.device != DeviceKind::None) return OpenDevice(regs, path.device, 2);
  if (path.components.empty()) return DosFail(regs, ErrorAccessDenied);
  if (path.stat) {
    if (exclusive) return DosFail(regs, ErrorFileExists);
    if (path.stat->isDirectory || !path.stat->writable) return DosFail(regs, ErrorAccessDenied);
  }
  int number = FreeHandleNumber();
  if (number < 0) return DosFail(regs, ErrorTooManyOpenFiles);
  int fd = Host().files->Create(path.hostPath, exclusive);
  if (fd < 0) return DosFail(regs, DosErrorFromHost(fd));
  RecordAttributes(path.hostPath, Byte(regs.cl() | ArchiveBit));
  if (regs.cl() & ReadOnlyBit) Host().files->SetWritable(path.hostPath, false);
  EnterFile(regs, number, fd, path, 2);
}

void CreateFile(Registers& regs) { Create(regs, false); }
void CreateNewFile(Registers& regs) { Create(regs, true); }

// 3Dh: AL access mode 0 read, 1 write, 2 read and write (sharing bits ignored).
void OpenFile(Registers& regs) {
  Byte access = Byte(regs.al() & 0x07);
  if (access > 2) return DosFail(regs, ErrorInvalidAccess);
  ResolvedPath path = PathAt(regs);
  if (path.error != 0) return DosFail(regs, path.error);
  if (path.device != DeviceKind::None) return OpenDevice(regs, path.device, access);
  if (!path.stat) return DosFail(regs, ErrorFileNotFound);
  if (path.stat->isDirectory) return DosFail(regs, ErrorAccessDenied);
  if (access != 0 && !path.stat->writable) return DosFail(regs, ErrorAccessDenied);
  int number = FreeHandleNumber();
  if (number < 0) return DosFail(regs, ErrorTooManyOpenFiles);
  static constexpr HostFiles::Access Modes[] = {HostFiles::Access::Read, HostFiles::Access::Write,
                                               HostFiles::Access::ReadWrite};
  int fd = Host().files->Open(path.hostPath, Modes[access]);
  if (fd < 0) return DosFail(regs, DosErrorFromHost(fd));
  EnterFile(regs, number, fd, path, access);
}

// 3Eh: BX handle.
void CloseFile(Registers& regs) {
  DosHandle* handle = OpenHandle(regs.bx);
  if (handle == nullptr) return DosFail(regs, ErrorInvalidHandle);
  if (handle->kind == HandleKind::File) Host().files->Close(handle->hostFd);
  *handle = DosHandle{};
  DosSucceed(regs);
}

// 3Fh: CX bytes from handle BX to DS:DX; AX the bytes read (0 at the end).
void ReadFile(Registers& regs) {
  DosHandle* handle = OpenHandle(regs.bx);
  if (handle == nullptr) return DosFail(regs, ErrorInvalidHandle);
  if (handle->access == 1) return DosFail(regs, ErrorAccessDenied);
  if (handle->kind != HandleKind::File) {
    regs.ax = 0;
    return DosSucceed(regs);
  }
  long got = Host().files->Read(handle->hostFd, HostAddress(Ptr(regs.ds, regs.dx)), regs.cx);
  if (got < 0) return DosFail(regs, ErrorAccessDenied);
  regs.ax = Word(got);
  DosSucceed(regs);
}

// 41h: deletes the file named at DS:DX; a read-only file stays.
void DeleteFile(Registers& regs) {
  ResolvedPath path = PathAt(regs);
  if (path.error != 0) return DosFail(regs, path.error);
  if (!path.stat || path.device != DeviceKind::None) return DosFail(regs, ErrorFileNotFound);
  if (path.stat->isDirectory || !path.stat->writable) return DosFail(regs, ErrorAccessDenied);
  int result = Host().files->Unlink(path.hostPath);
  if (result < 0) return DosFail(regs, DosErrorFromHost(result));
  ForgetAttributes(path.hostPath);
  DosSucceed(regs);
}

// 42h: AL 0 from the start, 1 from the pointer, 2 from the end; CX:DX the offset;
// DX:AX the new pointer.
void MoveFilePointer(Registers& regs) {
  DosHandle* handle = OpenHandle(regs.bx);
  if (handle == nullptr) return DosFail(regs, ErrorInvalidHandle);
  if (regs.al() > 2) return DosFail(regs, ErrorInvalidFunction);
  LongInt offset = LongInt(LongWord(regs.cx) << 16 | regs.dx);
  long long position = 0;
  if (handle->kind == HandleKind::File) {
    static constexpr int Whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    long long from = regs.al() == 0 ? (long long)(LongWord(offset)) : (long long)offset;
    position = Host().files->Seek(handle->hostFd, from, Whence[regs.al()]);
    if (position < 0) return DosFail(regs, ErrorInvalidFunction);
  }
  regs.dx = Word(LongWord(position) >> 16);
  regs.ax = Word(position);
  DosSucceed(regs);
}

// 4300h gets CX, 4301h sets the attributes from CX of the entry at DS:DX.
void FileAttributes(Registers& regs) {
  if (regs.al() > 1) return DosFail(regs, ErrorInvalidFunction);
  ResolvedPath path = PathAt(regs);
  if (path.error != 0) return DosFail(regs, path.error);
  if (!path.stat) return DosFail(regs, ErrorFileNotFound);
  if (regs.al() == 0) {
    regs.cx = EntryAttributes(path.hostPath, *path.stat);
    return DosSucceed(regs);
  }
  if ((regs.cx & ~SettableAttributes) != 0) return DosFail(regs, ErrorAccessDenied);
  int result = Host().files->SetWritable(path.hostPath, (regs.cl() & ReadOnlyBit) == 0);
  if (result < 0) return DosFail(regs, DosErrorFromHost(result));
  RecordAttributes(path.hostPath, regs.cl());
  DosSucceed(regs);
}

// 45h: AX a second handle for the file of BX, sharing its pointer.
void DuplicateHandle(Registers& regs) {
  DosHandle* handle = OpenHandle(regs.bx);
  if (handle == nullptr) return DosFail(regs, ErrorInvalidHandle);
  int number = FreeHandleNumber();
  if (number < 0) return DosFail(regs, ErrorTooManyOpenFiles);
  DosHandle copy = *handle;
  if (copy.kind == HandleKind::File) {
    copy.hostFd = Host().files->Dup(handle->hostFd);
    if (copy.hostFd < 0) return DosFail(regs, DosErrorFromHost(copy.hostFd));
  }
  Dos.handles[number] = copy;
  regs.ax = Word(number);
  DosSucceed(regs);
}

constexpr DosFunction Functions[] = {
    {0x3C, CreateFile},      {0x3D, OpenFile},        {0x3E, CloseFile},
    {0x3F, ReadFile},        {0x40, WriteHandle},     {0x41, DeleteFile},
    {0x42, MoveFilePointer}, {0x43, FileAttributes},  {0x45, DuplicateHandle},
    {0x5B, CreateNewFile},
};

}  // namespace

const std::span<const DosFunction> FileHandleFunctions = Functions;
