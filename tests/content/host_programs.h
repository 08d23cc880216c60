#pragma once
// Finding and running a program on the host the way the viewer's launcher
// does: the name looked up case-insensitively along PATH, bare or with .com or
// .exe, run with its arguments on a pseudo-terminal of 80 columns, without
// input, its output written through the BIOS teletype onto the text screen.
#include <optional>
#include <string>
#include <vector>

// The program named in a marker: "[X:NAME ARGS]text".
struct MarkerProgram {
  std::string name;
  std::vector<std::string> arguments;  // the argument text split as the launcher splits it
};
MarkerProgram ParseMarker(const std::string& lineText);

std::optional<std::string> FindOnPath(const std::string& name, const std::string& path);

struct ScreenRun {
  bool ended;       // ended by itself within the time allowed
  bool exitedZero;  // and reported success
  int lines;        // screen rows its output took, long lines wrapped at 80 columns
  std::string how;  // what happened, for messages
};
// Runs the program in folder with the host's environment; the screen has 60
// rows, and output that reaches the last row counts as 60 lines.
ScreenRun RunOnTheScreen(const std::string& file, const std::vector<std::string>& arguments, const std::string& folder,
                         int seconds);
