/*
 * Drives a program in a tmux pane and reads back what it shows. Start launches the script and must
 * come before the calls that send keys or read the pane. Each look at the screen is a fresh
 * capture, which the waits repeat until their condition holds, while the pane's raw output grows
 * in a log beside the script.
 */
#include "tmux_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

std::string Shell(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

TmuxRun::TmuxRun() = default;

TmuxRun::~TmuxRun() { EXPECT_TRUE(server_.Stop()) << server_.Socket() << " is left behind"; }

bool TmuxRun::Start(const std::string& script) const {
  const std::filesystem::path file = Folder() / "start.sh";
  const std::filesystem::path log = Folder() / "output.log";
  // The script is held back until the log exists, which the cat of pipe-pane creates, so its first
  // output is not lost.
  std::ofstream(file) << "while [ ! -e " << ShellQuoted(log.string()) << " ]; do sleep 0.01; done\n" << script;
  Tmux("new-session -d -x 80 -y 25 -s e2e " + ShellQuoted("sh " + ShellQuoted(file.string())));
  Tmux("pipe-pane -o -t e2e " + ShellQuoted("cat >> " + ShellQuoted(log.string())));
  EXPECT_TRUE(std::filesystem::exists(server_.Socket())) << "the server's socket is not in the run's own folder";
  return Tmux("has-session -t e2e").empty() && !Tmux("list-sessions").empty();
}

std::string TmuxRun::Tmux(const std::string& args) const { return server_.Run(args); }

void TmuxRun::Keys(const std::string& keys) const { Tmux("send-keys -t e2e " + keys); }

std::string TmuxRun::Pane() const { return Tmux("capture-pane -p -t e2e"); }

std::vector<std::string> TmuxRun::Screen() const {
  std::vector<std::string> rows;
  std::istringstream text(Pane());
  for (std::string row; std::getline(text, row);) rows.push_back(row);
  // A shorter capture is filled up with empty rows, so indexes 0 to 24 are valid even when tmux
  // returned nothing.
  rows.resize(25);
  return rows;
}

std::string TmuxRun::Row(int row) const { return Screen()[std::size_t(row - 1)]; }

bool TmuxRun::Shows(const std::string& text) const { return Pane().find(text) != std::string::npos; }

bool TmuxRun::WaitFor(const std::function<bool(const std::vector<std::string>&)>& ready,
                      std::chrono::milliseconds limit) const {
  return WaitUntil([&] { return ready(Screen()); }, limit);
}

bool TmuxRun::WaitForText(const std::string& text) const {
  return WaitUntil([&] { return Shows(text); });
}

// The size counts from Start on, so the cost of one key is the difference between two calls.
std::uintmax_t TmuxRun::SettledOutputBytes() const { return SettledFileSize(Folder() / "output.log"); }
