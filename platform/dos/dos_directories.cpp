// Interrupt 21h, directories: 39h make, 3Ah remove, 3Bh change, 47h get the
// current directory.
#include "platform/dos/dos_functions.h"
#include "platform/dos/dos_handles.h"
#include "platform/machine/memory.h"

namespace {

constexpr Word ErrorRemoveCurrentDirectory = 16;
constexpr Word CurrentDirectoryBytes = 64;

ResolvedPath PathAt(const Registers& regs) { return ResolvePathAt(Ptr(regs.ds, regs.dx)); }

// 39h: makes the folder named at DS:DX.
void MakeDirectory(Registers& regs) {
  ResolvedPath path = PathAt(regs);
  if (path.error != 0) return DosFail(regs, path.error);
  if (path.components.empty() || path.stat || path.device != DeviceKind::None) return DosFail(regs, ErrorAccessDenied);
  int result = Host().files->MakeDirectory(path.hostPath);
  if (result < 0) return DosFail(regs, DosErrorFromHost(result));
  DosSucceed(regs);
}

// 3Ah: removes the empty folder named at DS:DX, unless it is a current directory.
void RemoveDirectory(Registers& regs) {
  ResolvedPath path = PathAt(regs);
  if (path.error != 0) return DosFail(regs, path.error);
  if (!path.stat || !path.stat->isDirectory) return DosFail(regs, ErrorPathNotFound);
  if (path.components.empty()) return DosFail(regs, ErrorAccessDenied);
  if (UpperCase(DosDirectoryText(path.components)) == UpperCase(path.drive->currentDirectory)) {
    return DosFail(regs, ErrorRemoveCurrentDirectory);
  }
  int result = Host().files->RemoveDirectory(path.hostPath);
  if (result < 0) return DosFail(regs, ErrorAccessDenied);
  ForgetAttributes(path.hostPath);
  DosSucceed(regs);
}

// 3Bh: the folder named at DS:DX becomes its drive's current directory.
void ChangeDirectory(Registers& regs) {
  ResolvedPath path = PathAt(regs);
  if (path.error != 0) return DosFail(regs, path.error);
  if (!path.stat || !path.stat->isDirectory) return DosFail(regs, ErrorPathNotFound);
  path.drive->currentDirectory = UpperCase(DosDirectoryText(path.components));
  DosSucceed(regs);
}

// 47h: the current directory of drive DL (0 current, 1 A:) at DS:SI, without
// drive and leading "\", zero-terminated. One too deep for the 64 bytes (a host
// folder the program was started in) is refused, never cut into another path.
void GetCurrentDirectory(Registers& regs) {
  DriveConfig* drive = FindDrive(regs.dl() == 0 ? Dos.currentDrive : char('A' + regs.dl() - 1));
  if (drive == nullptr) return DosFail(regs, ErrorInvalidDrive);
  std::string text = UpperCase(drive->currentDirectory);
  std::size_t start = text.find_first_not_of("\\/");
  text = start == std::string::npos ? std::string() : text.substr(start);
  if (text.size() >= CurrentDirectoryBytes) return DosFail(regs, ErrorPathNotFound);
  for (std::size_t i = 0; i <= text.size(); ++i) {
    PokeByte(Ptr(regs.ds, Word(regs.si + i)), i < text.size() ? Byte(text[i]) : Byte(0));
  }
  regs.ax = 0x0100;
  DosSucceed(regs);
}

constexpr DosFunction Functions[] = {
    {0x39, MakeDirectory},
    {0x3A, RemoveDirectory},
    {0x3B, ChangeDirectory},
    {0x47, GetCurrentDirectory},
};

}  // namespace

const std::span<const DosFunction> DirectoryFunctions = Functions;
