// Whether the print system has a default queue, and how to give it a raw job.
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "host/printer_queue.h"

namespace {

bool OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::stringstream folders(path);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) folder = ".";
    if (access((folder + "/" + name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

std::optional<std::vector<std::string>> DefaultQueueCommand() {
  std::optional<std::string> answer = OutputOf({"lpstat", "-d"});
  if (!answer || answer->rfind("system default destination:", 0) != 0) return std::nullopt;
  if (OnPath("lp")) return std::vector<std::string>{"lp", "-o", "raw"};
  if (OnPath("lpr")) return std::vector<std::string>{"lpr", "-o", "raw", "-l"};
  return std::nullopt;
}
