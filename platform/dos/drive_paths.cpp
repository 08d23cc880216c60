// Resolving a DOS path through the drives to a host path.
#include "platform/dos/drive_paths.h"

#include <algorithm>

#include "platform/dos/dos_state.h"
#include "platform/ems/ems_pages.h"
#include "platform/machine/memory.h"

namespace {

constexpr std::size_t DosPathBytes = 128;  // the longest path DOS takes, with its zero byte

// Empty parts are dropped, so "\A//B\" gives just A and B. A leading separator leaves no trace
// here, which is why ResolvePath tests for it separately.
std::vector<std::string> SplitComponents(std::string_view text) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : text) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpCase(Byte(a[i])) != UpCase(Byte(b[i]))) return false;
  }
  return true;
}

bool IsWildcard(char c) { return c == '*' || c == '?'; }

bool IsDosName(std::string_view name, bool wildcardsAllowed) {
  for (char c : name) {
    if (RefusedInDosName(c) && !(wildcardsAllowed && IsWildcard(c))) return false;
  }
  return true;
}

}  // namespace

bool RefusedInDosName(char c) {
  // The cast to Byte matters where char is signed: a byte such as 0x80 would otherwise be
  // negative, fall below 0x20 and be refused.
  return Byte(c) < 0x20 || std::string_view("*?\"[]|<>+=;,:\\/").find(c) != std::string_view::npos;
}

std::string DosNameOf(std::string_view hostName) {
  std::string name = UpperCase(hostName);
  // Two host names can end up the same: "a+b" and "a=b" both become "A_B".
  for (char& c : name) {
    if (RefusedInDosName(c)) c = '_';
  }
  return name;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = char(UpCase(Byte(c)));
  return upper;
}

std::string ReadAsciiz(FarPtr p, std::size_t limit) {
  std::string text;
  // A result of exactly limit characters means that no zero byte was found within the limit;
  // ResolvePathAt relies on this.
  for (std::size_t i = 0; i < limit; ++i) {
    Byte c = PeekByte(Offset(p, Word(i)));
    if (c == 0) break;
    text.push_back(char(c));
  }
  return text;
}

std::string HostJoin(const std::string& folder, const std::string& name) {
  // A folder that already ends in a separator, such as the root "/", gets no second one.
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::vector<std::string> ExactHostNames(const DriveConfig& drive, const std::vector<std::string>& dosNames) {
  std::vector<std::string> chosen;
  // Each round settles one more name, and only a folder that begins with the spellings already
  // chosen may decide it. With the folders Work/Old and work/New, the path WORK\NEW takes "Work"
  // from the first; the second then no longer fits, so the result stops at one name.
  while (chosen.size() < dosNames.size()) {
    std::size_t depth = chosen.size();
    std::string wanted = UpperCase(dosNames[depth]);
    auto decides = [&](const std::vector<std::string>& folder) {
      return folder.size() > depth && std::equal(chosen.begin(), chosen.end(), folder.begin()) &&
             DosNameOf(folder[depth]) == wanted;
    };
    auto folder = std::find_if(drive.exactFolders.begin(), drive.exactFolders.end(), decides);
    if (folder == drive.exactFolders.end()) break;
    chosen.push_back((*folder)[depth]);
  }
  return chosen;
}

std::optional<std::string> MatchHostName(const std::string& folder, const std::string& name) {
  if (Host().files->Stat(HostJoin(folder, name))) return name;
  auto entries = Host().files->ListDirectory(folder);
  if (!entries) return std::nullopt;
  std::optional<std::string> first;
  for (const std::string& entry : *entries) {
    // Keeping the smallest match makes the choice independent of the listing order: for "readme",
    // "README" wins over "Readme".
    if (SameIgnoringCase(entry, name) && (!first || entry < *first)) first = entry;
  }
  return first;
}

DeviceKind DeviceNamed(std::string_view name) {
  // The name is cut at its first dot, so "con.txt" is still the console.
  std::string base = UpperCase(name.substr(0, name.find('.')));
  if (base == "CON") return DeviceKind::Console;
  if (base == "NUL") return DeviceKind::Null;
  if (base == "PRN" || base == "LPT1") return DeviceKind::Printer;
  if (base == "AUX" || base == "COM1" || base == "COM2" || base == "COM3" || base == "COM4" || base == "LPT2" ||
      base == "LPT3") {
    return DeviceKind::UnconnectedPort;
  }
  if (base == "EMMXXXX0" && EmsDriverPresent()) return DeviceKind::EmsDevice;
  return DeviceKind::None;
}

std::string DosDirectoryText(const std::vector<std::string>& components) {
  std::string text;
  for (const std::string& part : components) text += "\\" + part;
  return text.empty() ? "\\" : text;
}

ResolvedPath ResolvePath(std::string_view dosPath, bool pattern) {
  ResolvedPath result;
  char letter = Dos.currentDrive;
  // The prefix only picks the drive: "A:FILE" stays relative to the current directory of A:, while
  // "A:\FILE" starts at its root.
  if (dosPath.size() >= 2 && dosPath[1] == ':') {
    letter = char(UpCase(Byte(dosPath[0])));
    dosPath.remove_prefix(2);
  }
  result.drive = FindDrive(letter);
  if (result.drive == nullptr || Host().files == nullptr) {
    result.error = ErrorPathNotFound;
    return result;
  }
  std::vector<std::string> parts;
  bool absolute = !dosPath.empty() && (dosPath[0] == '\\' || dosPath[0] == '/');
  if (!absolute) parts = SplitComponents(result.drive->currentDirectory);
  std::vector<std::string> given = SplitComponents(dosPath);
  for (std::size_t i = 0; i < given.size(); ++i) {
    std::string& part = given[i];
    if (part == ".") continue;
    if (part == "..") {
      // At the root there is nothing to remove, so ".." stays there and cannot climb above
      // hostRoot.
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    // A name DOS refuses names no file: no host file of that name is reached.
    if (!IsDosName(part, pattern && i + 1 == given.size())) {
      result.error = ErrorPathNotFound;
      return result;
    }
    parts.push_back(part);
  }
  result.components = parts;
  // Set before the folders are walked, so the device is filled in even when a missing folder then
  // gives an error.
  if (!parts.empty()) result.device = DeviceNamed(parts.back());

  std::string host = result.drive->hostRoot;
  std::vector<std::string> exact = ExactHostNames(*result.drive, parts);
  // Names beyond the exact ones are looked up in host as it stands at the time of the call, so the
  // names must be asked for in order, with host moved on after each.
  auto hostName = [&](std::size_t i) {
    return i < exact.size() ? std::optional<std::string>(exact[i]) : MatchHostName(host, parts[i]);
  };
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    auto match = hostName(i);
    if (!match) {
      result.error = ErrorPathNotFound;
      return result;
    }
    host = HostJoin(host, *match);
    auto stat = Host().files->Stat(host);
    if (!stat || !stat->isDirectory) {
      result.error = ErrorPathNotFound;
      return result;
    }
  }
  result.hostFolder = host;
  // The path is the root itself, so hostFolder and hostPath are the same.
  if (parts.empty()) {
    result.hostPath = host;
    result.stat = Host().files->Stat(host);
    return result;
  }
  auto match = hostName(parts.size() - 1);
  // A missing last name is no error: error stays 0, stat stays empty and hostPath ends in the name
  // as given, ready for a file to be created.
  result.hostPath = HostJoin(host, match ? *match : parts.back());
  if (match) result.stat = Host().files->Stat(result.hostPath);
  return result;
}

ResolvedPath ResolvePathAt(FarPtr p, bool pattern) {
  std::string text = ReadAsciiz(p, DosPathBytes);
  // 128 characters without a zero byte means the path is longer than 127.
  if (text.size() == DosPathBytes) {
    ResolvedPath tooLong;
    tooLong.error = ErrorPathNotFound;
    return tooLong;
  }
  return ResolvePath(text, pattern);
}
