/*
 * Takes a program's name out of a marker, finds the file for it along a search path, and runs it
 * on a headless screen to learn whether it ends by itself and how many rows it fills.
 * RunOnTheScreen hands its request to the forked child through the global pending, which
 * RunPendingProgram reads there. With only one such slot, runs must follow one another and not
 * overlap.
 */
#include "tests/content/host_programs.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <sstream>

#include "host/headless/headless.h"
#include "platform/dos/dos_exec_host.h"
#include "platform/machine/host.h"
#include "platform/process/process.h"

extern char** environ;

namespace {

constexpr Byte ScreenRows = 60;
constexpr Byte StartFailed = 127;

// Taken as unsigned char because tolower is undefined for negative values, which bytes above 127
// have where char is signed.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// The check for a regular file keeps out directories, which usually carry the execute permission
// as well.
bool IsExecutableFile(const std::string& file) {
  struct stat info {};
  return stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(file.c_str(), X_OK) == 0;
}

// The wanted name must already be in lower case, since only the directory's entries are lowered
// here: "sort" finds SORT.EXE. A directory that cannot be opened counts as one without a match.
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

// What the headless run below starts; set before the fork, seen by the child.
struct Pending {
  std::string file;
  std::vector<std::string> arguments;
  std::string folder;
  int seconds = 0;
} pending;

// In the headless child: a program that outlives the alarm ends the child by
// signal, and the closed terminal hangs the program up.
void RunPendingProgram() {
  alarm(unsigned(pending.seconds));
  // The child ends here if the folder cannot be entered; otherwise the program would run in the
  // wrong place.
  if (chdir(pending.folder.c_str()) != 0) TerminateProcess(StartFailed);
  std::vector<std::string> environment;
  for (char** entry = environ; entry && *entry; ++entry) environment.emplace_back(*entry);
  ChildRun run = Host().processes->Run(pending.file, pending.arguments, environment);
  TerminateProcess(run.error != 0 ? StartFailed : Byte(run.exitCode));
}

}  // namespace

// The text must contain "[X:". From "[X:LESS -R]text" the marker is "LESS -R", the name "LESS",
// and " -R" goes to SplitCommandTail. A marker of blanks alone gives an empty name.
MarkerProgram ParseMarker(const std::string& lineText) {
  const auto start = lineText.find("[X:");
  const auto close = lineText.find(']', start);
  const std::string marker = lineText.substr(start + 3, close - start - 3);
  const auto nameStart = marker.find_first_not_of(' ');
  if (nameStart == std::string::npos) return {};
  // Without a blank after the name, find gives npos; the limit turns that into the marker's end,
  // where substr yields an empty tail and does not throw.
  const auto nameEnd = std::min(marker.find(' ', nameStart), marker.size());
  return {marker.substr(nameStart, nameEnd - nameStart), SplitCommandTail(std::string_view(marker).substr(nameEnd))};
}

std::optional<std::string> FindOnPath(const std::string& name, const std::string& path) {
  std::istringstream directories(path);
  // Directories are tried in the order of the path and the first match wins; an empty entry stands
  // for the current directory.
  for (std::string directory; std::getline(directories, directory, ':');)
    if (auto found = FindInDirectory(directory.empty() ? "." : directory, Lower(name))) return found;
  return std::nullopt;
}

ScreenRun RunOnTheScreen(const std::string& file, const std::vector<std::string>& arguments, const std::string& folder,
                         int seconds) {
  // Must come before RunHeadless, since the child sees memory as it was at the fork.
  pending = {file, arguments, folder, seconds};
  HeadlessRun run;
  run.machine.rows = ScreenRows;
  const auto started = std::chrono::steady_clock::now();
  const HeadlessResult result = RunHeadless(run, RunPendingProgram);
  if (result.crashed) {
    // The alarm's signal also shows up as a crash, so the elapsed time tells the two apart: with 5
    // seconds allowed, a crash after 2 is reported as one, a crash after 5 as a program still
    // running.
    const bool late = std::chrono::steady_clock::now() - started >= std::chrono::seconds(seconds);
    return {false, false, 0, late ? "still running after " + std::to_string(seconds) + " seconds" : "crashed"};
  }
  const VideoState& video = result.screen.video;
  const bool filled = video.cursorRow == ScreenRows - 1;
  // The cursor's row counts from 0. At row 3, column 0, the output took 3 lines; at row 3, column
  // 5, a fourth has begun. On the last row, 59, earlier lines may have scrolled away, so the full
  // 60 are counted.
  const int lines = filled ? ScreenRows : video.cursorRow + (video.cursorColumn > 0 ? 1 : 0);
  const bool zero = result.exitCode == 0;
  return {true, zero, lines, "exit code " + std::to_string(result.exitCode) + ", " + std::to_string(lines) + " lines"};
}
