#pragma once
// One program in a pane of its own session: started by the benchmark at a
// moment it picks, its terminal output appended to a log file, keys sent to it.
#include <string>
#include <vector>

#include "tests/bench/terminal/settle.h"
#include "tests/bench/terminal/tmux_server.h"

struct Pane {
  std::string session;
  std::string log;
  std::string startSignal;  // a FIFO the pane's shell waits on before starting the program
  std::string program;      // its file name, to find its process
};

// A session of 80 columns and the rows, whose pane runs the command in the
// folder with a clean environment (TERM=xterm-256color, LANG=C.UTF-8) once
// LaunchProgram says so.
Pane OpenPane(const BenchTmux& server, const std::string& session, int rows,
              const std::string& folder, const std::vector<std::string>& command);
// From the start to the first settled screen.
Step LaunchProgram(const BenchTmux& server, const Pane& pane);
// Keys by tmux's names (Down, NPage, Escape, Enter, or a letter), one step.
Step PressKeys(const BenchTmux& server, const Pane& pane, const std::string& keys);
// The key, by its tmux name, count times in one write to the program: one step.
Step PressKeyBurst(const BenchTmux& server, const Pane& pane, const std::string& key, int count);
// Text typed as it stands, one step.
Step TypeText(const BenchTmux& server, const Pane& pane, const std::string& text);
std::string ScreenText(const BenchTmux& server, const Pane& pane);
// The program's peak resident set (VmHWM) in KiB.
double PeakResidentKib(const BenchTmux& server, const Pane& pane);
// Waits for the program to have ended, then removes the session.
void ClosePane(const BenchTmux& server, const Pane& pane);
