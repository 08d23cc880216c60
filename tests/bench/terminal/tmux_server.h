#pragma once
// A private tmux server: its socket and settings in a scratch folder of its own,
// no status line, panes kept after their program ends. A control-mode client
// stays attached to a session of its own, so that a key can be sent with one
// write instead of a tmux client started for it.
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

struct TmuxServer {
  std::string folder;
  std::string socket;
  std::string config;
  pid_t controlPid = -1;
  int controlInput = -1;
  std::thread controlDrain;
};

void StartTmuxServer(TmuxServer& server);
void StopTmuxServer(TmuxServer& server);

// One tmux command through a client of its own; its standard output.
std::string Tmux(const TmuxServer& server, const std::vector<std::string>& args);

// One command line through the control client, not waited for.
void SendToServer(const TmuxServer& server, const std::string& commandLine);
