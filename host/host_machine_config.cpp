/*
 * Builds the machine's configuration from the host's start folder, arguments and environment.
 * Paths are split into host names, which are turned into DOS names one for one and joined again in
 * DOS form. PATH takes a longer way: each entry is tested on the host and against the entries
 * already kept, and a kept one is added both to the DOS text and to the drive's exact folders. The
 * drive is therefore stored in the configuration only after the environment has been gone through.
 */
#include "host/host_machine_config.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/dos/drive_paths.h"

extern char** environ;

namespace {

constexpr std::size_t DosPathLimit = 255;  // what the run time's environment lookup gives whole

// The host names of a path from the root; "." and ".." taken as they stand.
std::vector<std::string> HostNames(std::string_view path) {
  std::vector<std::string> names;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    if (name == "..") {
      // At the root ".." has nothing to remove, so "/usr/../../bin" gives just "bin".
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.emplace_back(name);
    }
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return names;
}

std::vector<std::string> DosNames(const std::vector<std::string>& hostNames) {
  std::vector<std::string> names;
  for (const std::string& name : hostNames) names.push_back(DosNameOf(name));
  return names;
}

bool WritableInDos(std::string_view text) {
  // The slash is let through because it separates names here and is not part of one.
  return std::none_of(text.begin(), text.end(), [](char c) { return c != '/' && RefusedInDosName(c); });
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links, so a link to a folder counts as a folder.
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A relative entry in DOS form, its names as DOS writes them.
std::string RelativeDosForm(std::string_view entry) {
  std::string dos;
  while (!entry.empty()) {
    std::size_t slash = entry.find('/');
    std::string_view name = entry.substr(0, slash);
    // Empty names are dropped, so "a//b" gets a single backslash between its two names.
    if (!name.empty()) dos += (dos.empty() ? "" : "\\") + DosNameOf(name);
    entry = slash == std::string_view::npos ? std::string_view() : entry.substr(slash + 1);
  }
  return dos;
}

}  // namespace

StartFolder FindStartFolder() {
  // With a null buffer getcwd allocates one of the needed size, which must be freed below.
  char* path = ::getcwd(nullptr, 0);
  if (path == nullptr) {
    int error = errno;
    if (error == ENOENT) return {"", "the folder it was started in no longer exists"};
    return {"", std::string("cannot tell the folder it was started in: ") + std::strerror(error)};
  }
  StartFolder found{path, ""};
  std::free(path);
  return found;
}

std::string DosDirectory(std::string_view hostDirectory) { return DosDirectoryText(DosNames(HostNames(hostDirectory))); }

std::string DosPathList(std::string_view hostPathList, const std::string& startFolder, DriveConfig& drive) {
  std::string dos;
  std::vector<std::vector<std::string>> kept;  // the DOS names of each entry from the root
  for (;;) {
    std::size_t colon = hostPathList.find(':');
    std::string_view entry = hostPathList.substr(0, colon);
    bool absolute = !entry.empty() && entry.front() == '/';
    std::string hostPath = absolute ? std::string(entry) : HostJoin(startFolder, std::string(entry));
    std::vector<std::string> hostNames = HostNames(hostPath);
    std::vector<std::string> dosNames = DosNames(hostNames);
    std::vector<std::string> exact = ExactHostNames(drive, dosNames);
    std::string dosEntry = absolute ? "C:" + DosDirectory(entry) : RelativeDosForm(entry);
    // The separator counts too: "C:\USR\BIN" followed by "C:\BIN" needs 10 + 1 + 6 = 17
    // characters. An entry that is too long is skipped, and a shorter one after it may still fit.
    std::size_t length = dos.size() + (dos.empty() ? 0 : 1) + dosEntry.size();
    if (!entry.empty() && WritableInDos(entry) && IsFolder(hostPath) &&
        std::find(kept.begin(), kept.end(), dosNames) == kept.end() &&
        std::equal(exact.begin(), exact.end(), hostNames.begin()) && length <= DosPathLimit) {
      if (!dos.empty()) dos.push_back(';');
      dos += dosEntry;
      kept.push_back(dosNames);
      drive.exactFolders.push_back(hostNames);
    }
    // The last entry has no colon after it; a list ending in a colon gives one more, empty entry,
    // which is not kept.
    if (colon == std::string_view::npos) return dos;
    hostPathList.remove_prefix(colon + 1);
  }
}

MachineConfig HostMachineConfig(const std::string& startFolder, Byte terminalRows,
                                const std::vector<std::string>& arguments) {
  MachineConfig config;
  config.rows = terminalRows;
  DriveConfig c;
  c.letter = 'C';
  c.hostRoot = "/";
  c.fixed = true;
  c.currentDirectory = DosDirectory(startFolder);
  c.exactFolders = {HostNames(startFolder)};
  config.currentDrive = 'C';
  config.arguments = arguments;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view variable(*entry);
    // Matches only at the start of the variable, so "MANPATH=" passes through unchanged; the 5
    // below is the length of "PATH=".
    if (variable.rfind("PATH=", 0) == 0) {
      config.environment.push_back("PATH=" + DosPathList(variable.substr(5), startFolder, c));
    } else {
      config.environment.emplace_back(variable);
    }
  }
  // Copies c, so this has to follow the loop in which DosPathList adds to c.exactFolders.
  config.drives = {c};
  return config;
}
