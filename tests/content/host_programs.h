#pragma once
// Finding and running a program on the host the way the viewer's launcher
// does: the name looked up case-insensitively along PATH, bare or with .com or
// .exe, run with its arguments and without standard input.
#include <optional>
#include <string>
#include <vector>

// The program named in a marker: "[X:NAME ARGS]text".
struct MarkerProgram {
  std::string name;
  std::vector<std::string> arguments;  // the argument text split at blanks
};
MarkerProgram ParseMarker(const std::string& lineText);

std::optional<std::string> FindOnPath(const std::string& name, const std::string& path);

struct RunResult {
  bool ended;       // ended by itself within the time allowed
  bool exitedZero;  // and reported success
  std::string how;  // what happened, for messages
};
RunResult RunWithoutInput(const std::string& file, const std::vector<std::string>& arguments, int seconds);
