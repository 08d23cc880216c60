// Whether the print system has a default queue, and how to give it a raw job.
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "host/printer/printer_queue.h"

std::optional<std::string> ProgramOnPath(const std::string& name) {
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0 ? std::optional(name) : std::nullopt;
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  std::stringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty entry means the current folder: with "/bin::/usr/bin", "lp" is tried as "/bin/lp",
    // "./lp" and "/usr/bin/lp".
    std::string candidate = folder.empty() ? std::string(".") : folder;
    candidate += '/';
    candidate += name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> DefaultQueueCommand() {
  std::optional<std::string> answer = OutputOf({"lpstat", "-d"});
  // The English text can be relied on because OutputOf runs the command with LC_ALL=C. The match
  // must be at the start, so "no system default destination" is not taken for a queue.
  if (!answer || answer->rfind("system default destination:", 0) != 0) return std::nullopt;
  if (ProgramOnPath("lp")) return std::vector<std::string>{"lp", "-o", "raw"};
  if (ProgramOnPath("lpr")) return std::vector<std::string>{"lpr", "-o", "raw", "-l"};
  return std::nullopt;
}
