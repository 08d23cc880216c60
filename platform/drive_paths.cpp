// Resolving a DOS path through the drives to a host path.
#include "platform/drive_paths.h"

#include "platform/dos_state.h"
#include "platform/ems_pages.h"
#include "platform/memory.h"

namespace {

// Empty parts are dropped, so leading, doubled and trailing separators make no difference:
// "\A\\B/" gives A and B.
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

}  // namespace

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = char(UpCase(Byte(c)));
  return upper;
}

std::string ReadAsciiz(FarPtr p, std::size_t limit) {
  std::string text;
  for (std::size_t i = 0; i < limit; ++i) {
    Byte c = PeekByte(Offset(p, Word(i)));
    if (c == 0) break;
    text.push_back(char(c));
  }
  return text;
}

// A folder that already ends in a slash, such as the host's root, gets no second one.
std::string HostJoin(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

// The name as given is tried first, which saves a directory listing and lets an exact spelling win
// over one that differs in case. Otherwise the first entry in listing order that matches without
// regard to case is returned in the host's spelling.
std::optional<std::string> MatchHostName(const std::string& folder, const std::string& name) {
  if (Host().files->Stat(HostJoin(folder, name))) return name;
  auto entries = Host().files->ListDirectory(folder);
  if (!entries) return std::nullopt;
  for (const std::string& entry : *entries) {
    if (SameIgnoringCase(entry, name)) return entry;
  }
  return std::nullopt;
}

// Whatever follows the first dot is ignored, so "con.txt" names the console too.
DeviceKind DeviceNamed(std::string_view name) {
  std::string base = UpperCase(name.substr(0, name.find('.')));
  if (base == "CON") return DeviceKind::Console;
  if (base == "NUL" || base == "AUX") return DeviceKind::Null;
  if (base == "PRN" || base == "LPT1") return DeviceKind::Printer;
  if (base == "EMMXXXX0" && EmsDriverPresent()) return DeviceKind::EmsDevice;
  return DeviceKind::None;
}

std::string DosDirectoryText(const std::vector<std::string>& components) {
  std::string text;
  for (const std::string& part : components) text += "\\" + part;
  return text.empty() ? "\\" : text;
}

// Works in two stages: the path is first reduced to components as text, then those are walked on
// the host. A missing last component is not an error; stat is left empty, and callers that need an
// existing entry must test it.
ResolvedPath ResolvePath(std::string_view dosPath) {
  ResolvedPath result;
  char letter = Dos.currentDrive;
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
  // A path such as "D:FILE" also starts here, from the current directory of the drive it names and
  // not of the current drive.
  if (!absolute) parts = SplitComponents(result.drive->currentDirectory);
  for (std::string& part : SplitComponents(dosPath)) {
    if (part == ".") continue;
    if (part == "..") {
      // At the root ".." has no effect, so these steps cannot climb above the drive's host root.
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  result.components = parts;
  if (!parts.empty()) result.device = DeviceNamed(parts.back());

  std::string host = result.drive->hostRoot;
  // Each component but the last must be an existing directory. Writing the bound as i + 1 keeps it
  // right for an empty list, where size() - 1 would wrap around.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    auto match = MatchHostName(host, parts[i]);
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
  if (parts.empty()) {
    result.hostPath = host;
    result.stat = Host().files->Stat(host);
    return result;
  }
  auto match = MatchHostName(host, parts.back());
  // An existing entry keeps the host's spelling, while a new name stays as the program typed it,
  // ready for a create call.
  result.hostPath = HostJoin(host, match ? *match : parts.back());
  if (match) result.stat = Host().files->Stat(result.hostPath);
  return result;
}
