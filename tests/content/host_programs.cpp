/*
 * Reads a program's name and arguments from a marker in a line, looks the program up in a list of
 * directories, and runs it silently under a time limit. The lookup ignores case and also accepts
 * the .com and .exe endings. The outcome of a run comes back as two flags and a readable reason.
 */
#include "tests/content/host_programs.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>
#include <thread>

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

bool IsExecutableFile(const std::string& file) {
  struct stat info {};
  return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(file.c_str(), X_OK) == 0;
}

// The wanted name must already be in lower case, as FindOnPath passes it; "edit" then matches
// EDIT.COM. If several files match, the first one readdir returns is taken. A directory that
// cannot be opened counts as one without a match.
std::optional<std::string> FindInDirectory(const std::string& directory, const std::string& wanted) {
  DIR* dir = opendir(directory.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    for (const char* suffix : {"", ".com", ".exe"})
      if (Lower(name) == wanted + suffix && IsExecutableFile(directory + "/" + name)) found = directory + "/" + name;
    if (found) break;
  }
  closedir(dir);
  return found;
}

}  // namespace

MarkerProgram ParseMarker(const std::string& lineText) {
  const auto start = lineText.find("[X:");
  const auto close = lineText.find(']', start);
  // From "[X:dir /w]" this takes the 6 characters between the colon and the bracket, giving the
  // name dir and the argument /w.
  std::istringstream words(lineText.substr(start + 3, close - start - 3));
  MarkerProgram program;
  words >> program.name;
  for (std::string word; words >> word;) program.arguments.push_back(word);
  return program;
}

std::optional<std::string> FindOnPath(const std::string& name, const std::string& path) {
  // Directories are tried in order and the first match wins; an empty entry stands for the current
  // directory.
  std::istringstream directories(path);
  for (std::string directory; std::getline(directories, directory, ':');)
    if (auto found = FindInDirectory(directory.empty() ? "." : directory, Lower(name))) return found;
  return std::nullopt;
}

RunResult RunWithoutInput(const std::string& file, const std::vector<std::string>& arguments, int seconds) {
  const pid_t child = fork();
  if (child < 0) return {false, false, "fork failed"};
  if (child == 0) {
    close(STDIN_FILENO);
    // With descriptor 0 just closed, open takes that number, and for writing only: a program that
    // reads its input gets an error at once instead of waiting for a key.
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(file.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(file.c_str(), argv.data());
    // Reached only when execv fails. _exit leaves the parent's exit handlers and buffered output
    // alone, and the caller sees exit code 127.
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child runs, so the deadline is checked about every 10
  // ms.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      // The killed child is still waited for, or it would remain as a zombie.
      waitpid(child, &status, 0);
      return {false, false, "still running after " + std::to_string(seconds) + " seconds"};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The first flag says that the program ended by itself or by a signal within the time, the
  // second that it returned 0.
  if (WIFSIGNALED(status)) return {true, false, "ended by signal " + std::to_string(WTERMSIG(status))};
  const int code = WEXITSTATUS(status);
  return {true, code == 0, "exit code " + std::to_string(code)};
}
