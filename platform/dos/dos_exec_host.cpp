/*
 * Turns the command tail and environment block of a DOS program into the argument and variable
 * lists of a host process. LoadAndExecute calls the splitter and the environment reader just
 * before it runs the child, and the error mapping only when that run reports an error. The
 * environment is read straight from emulated memory, and its PATH is resolved folder by folder
 * through the drives.
 */
#include "platform/dos/dos_exec_host.h"

#include <cerrno>

#include "platform/dos/dos_state.h"
#include "platform/dos/drive_paths.h"
#include "platform/machine/memory.h"

namespace {

constexpr Word EnvironmentBytes = 32768;

std::string HostPathList(std::string_view dosList) {
  std::string hostList;
  std::size_t start = 0;
  while (start <= dosList.size()) {
    std::size_t end = dosList.find(';', start);
    if (end == std::string_view::npos) end = dosList.size();
    std::string_view folder = dosList.substr(start, end - start);
    if (!folder.empty()) {
      ResolvedPath path = ResolvePath(folder);
      // Folders that do not resolve to an existing directory are dropped, so the host list can be
      // shorter than the DOS one, or empty.
      if (path.error == 0 && path.stat && path.stat->isDirectory) {
        if (!hostList.empty()) hostList += ':';
        hostList += path.hostPath;
      }
    }
    start = end + 1;
  }
  return hostList;
}

}  // namespace

std::vector<std::string> SplitCommandTail(std::string_view tail) {
  std::vector<std::string> args;
  std::string current;
  bool inArgument = false, quoted = false;
  for (char c : tail) {
    if (c == '\r') break;
    if (c == '"') {
      quoted = !quoted;
      // A quote alone starts an argument, so "" yields an empty one, and a"b c"d yields the single
      // argument ab cd.
      inArgument = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inArgument) args.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current.push_back(c);
      inArgument = true;
    }
  }
  if (inArgument) args.push_back(current);
  return args;
}

std::vector<std::string> HostEnvironment(Word environmentSegment) {
  std::vector<std::string> environment;
  Word at = 0;
  while (at < EnvironmentBytes) {
    std::string entry = ReadAsciiz(Ptr(environmentSegment, at), EnvironmentBytes - at);
    // An empty string marks the end of the block.
    if (entry.empty()) break;
    // Steps over the text and its zero byte: A=1 at offset 0 puts the next entry at 4.
    at = Word(at + entry.size() + 1);
    std::size_t equals = entry.find('=');
    if (equals != std::string::npos && UpperCase(entry.substr(0, equals)) == "PATH") {
      entry = entry.substr(0, equals + 1) + HostPathList(std::string_view(entry).substr(equals + 1));
    }
    environment.push_back(entry);
  }
  return environment;
}

Word LoadErrorFromHost(int error) {
  // The host reports -errno, so the sign is turned back before matching.
  switch (-error) {
    case ENOENT: return ErrorFileNotFound;
    case ENOTDIR: return ErrorPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR: return ErrorAccessDenied;
    case ENOMEM:
    case E2BIG: return ErrorNotEnoughMemory;
    default: return ErrorBadFormat;
  }
}
