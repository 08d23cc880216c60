// The current drive and directory (DOS functions 19h, 0Eh, 47h, 3Bh) and the
// expansion of a name into a full path.
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/interrupts.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/runtime_internal.h"

namespace {

constexpr Integer InvalidDriveError = 15;

Byte CurrentDrive() {  // 0 = A:
  Registers regs;
  regs.ax = 0x1900;
  MsDos(regs);
  return regs.al();
}

void SelectDrive(Byte drive) {
  Registers regs;
  regs.ax = 0x0E00;
  regs.set_dl(drive);
  MsDos(regs);
}

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }
Byte DriveOf(char letter) { return Byte(UpCase(Byte(letter)) - 'A'); }

// The directory of the drive (0 = current, 1 = A:) from the root, without the
// leading "\"; none on a drive that DOS does not know or when DOS cannot give it.
std::optional<std::string> DirectoryOf(Byte drive) {
  Registers regs;
  regs.ax = 0x4700;
  regs.set_dl(drive);
  regs.ds = RunTimeArea.directory.segment;
  regs.si = RunTimeArea.directory.offset;
  MsDos(regs);
  if (regs.carry()) return std::nullopt;
  return PeekAsciiz(RunTimeArea.directory, DirectoryBufferBytes);
}

}  // namespace

void GetDir(Byte drive, String& dir) {
  char letter = char('A' + (drive == 0 ? CurrentDrive() : drive - 1));
  dir = std::string(1, letter) + ":\\" + DirectoryOf(drive).value_or("");
}

void ChDir(std::string_view dir) {
  if (InOutRes != 0) return;
  if (dir.size() == 2 && HasDrive(dir)) {
    SelectDrive(DriveOf(dir[0]));
    if (CurrentDrive() != DriveOf(dir[0])) InOutRes = InvalidDriveError;
    return;
  }
  FarPtr name = PutPathName(dir);
  Registers regs;
  regs.ax = 0x3B00;
  regs.ds = name.segment;
  regs.dx = name.offset;
  MsDos(regs);
  if (regs.carry()) {
    InOutRes = Integer(regs.ax);
    return;
  }
  if (HasDrive(dir)) SelectDrive(DriveOf(dir[0]));
}

// A trailing "\" of the name stays, so that "C:\WORK\" still names a directory.
// A relative path on a drive whose current directory DOS cannot give stays
// relative: put in front of a wrong directory it would name another file.
String FExpand(std::string_view path) {
  std::string upper;
  for (char c : path) upper.push_back(char(UpCase(Byte(c))));
  Byte drive = HasDrive(upper) ? DriveOf(upper[0]) : CurrentDrive();
  std::string rest = HasDrive(upper) ? upper.substr(2) : upper;
  bool trailingSeparator = !rest.empty() && rest.back() == '\\';
  if (rest.empty() || rest[0] != '\\') {
    std::optional<std::string> current = DirectoryOf(Byte(drive + 1));
    if (!current) return String(upper);
    rest = "\\" + *current + (current->empty() ? "" : "\\") + rest;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string::npos) end = rest.size();
    std::string part = rest.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string full = std::string(1, char('A' + drive)) + ":";
  for (const std::string& part : parts) full += "\\" + part;
  if (parts.empty() || trailingSeparator) full += "\\";
  return String(full);
}
