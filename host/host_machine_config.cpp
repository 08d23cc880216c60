/*
 * Builds the emulated PC's configuration from the terminal's rows, the arguments and the state of
 * the host process. The working directory and PATH go through DosForm, which rewrites text only
 * and never looks at the disk. Other environment variables are passed on unchanged.
 */
#include "host/host_machine_config.h"

#include <unistd.h>

#include <cctype>

extern char** environ;

namespace {

std::string WorkingDirectory() {
  std::string buffer(4096, '\0');
  if (!getcwd(buffer.data(), buffer.size())) return "/";
  // Going through c_str() cuts the 4096-byte buffer at the terminator getcwd wrote.
  return buffer.c_str();
}

// Separators to "\", letters upper-cased, doubled and trailing separators dropped.
std::string DosForm(std::string_view hostPath) {
  std::string dos;
  for (char c : hostPath) {
    char d = c == '/' ? '\\' : char(std::toupper(static_cast<unsigned char>(c)));
    // "/usr//bin/" becomes "\USR\BIN": the second slash is skipped here and the last is dropped
    // below, while a lone "/" stays "\".
    if (d == '\\' && !dos.empty() && dos.back() == '\\') continue;
    dos.push_back(d);
  }
  if (dos.size() > 1 && dos.back() == '\\') dos.pop_back();
  return dos;
}

}  // namespace

std::string DosDirectory(std::string_view hostDirectory) {
  std::string dos = DosForm(hostDirectory);
  if (dos.empty() || dos.front() != '\\') dos.insert(dos.begin(), '\\');
  return dos;
}

std::string DosPathList(std::string_view hostPathList) {
  std::string dos;
  for (;;) {
    std::size_t colon = hostPathList.find(':');
    // Without a colon, find gives npos and substr takes all that is left, so the last entry needs
    // no separate case.
    std::string_view entry = hostPathList.substr(0, colon);
    if (!entry.empty()) {
      if (!dos.empty()) dos.push_back(';');
      // A relative entry stays relative to the current directory.
      dos += entry.front() == '/' ? "C:" + DosDirectory(entry) : DosForm(entry);
    }
    if (colon == std::string_view::npos) return dos;
    hostPathList.remove_prefix(colon + 1);
  }
}

MachineConfig HostMachineConfig(Byte terminalRows, const std::vector<std::string>& arguments) {
  MachineConfig config;
  config.rows = terminalRows;
  DriveConfig c;
  c.letter = 'C';
  c.hostRoot = "/";
  c.fixed = true;
  c.currentDirectory = DosDirectory(WorkingDirectory());
  config.drives = {c};
  config.currentDrive = 'C';
  config.arguments = arguments;
  for (char** entry = environ; entry && *entry; ++entry) {
    std::string_view variable(*entry);
    // Searching back from position 0 can match only at the start, so MYPATH= is not taken for
    // PATH.
    if (variable.rfind("PATH=", 0) == 0) {
      config.environment.push_back("PATH=" + DosPathList(variable.substr(5)));
    } else {
      config.environment.emplace_back(variable);
    }
  }
  return config;
}
