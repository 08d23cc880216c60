#pragma once
// The benchmark's private tmux server: socket, settings and pane logs in a
// scratch folder of its own, no status line, panes kept after their program
// ends. A control-mode client stays attached to a session of its own, so that
// a key can be sent with one write instead of a tmux client started for it.
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

#include "tests/support/tmux_server.h"

struct BenchTmux {
  std::string folder;
  std::optional<TmuxServer> server;
  pid_t controlPid = -1;
  int controlInput = -1;
  std::thread controlDrain;
};

void StartBenchTmux(BenchTmux& server);
void StopBenchTmux(BenchTmux& server);

// One tmux command through a client of its own; its standard output.
std::string Tmux(const BenchTmux& server, const std::vector<std::string>& args);

// One command line through the control client, not waited for.
void SendToServer(const BenchTmux& server, const std::string& commandLine);
