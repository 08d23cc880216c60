#include "tmux_session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

namespace {

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

TmuxSession::TmuxSession(int rows) : socket_(folder_.path / "tmux") {
  tmux_ = "LANG=C.UTF-8 tmux -u -f /dev/null -S " + Quoted(socket_.string()) + " ";
  Run("new-session -d -x 80 -y " + std::to_string(rows) + " " + Quoted("PS1='$ ' exec sh"));
  EXPECT_TRUE(std::filesystem::exists(socket_)) << "the server's socket is not in the session's own folder";
  WaitForText("$");
}

// A server that is killed leaves its socket file: it goes with the folder.
TmuxSession::~TmuxSession() {
  Run("kill-server");
  std::error_code ignored;
  std::filesystem::remove(socket_, ignored);
  EXPECT_FALSE(std::filesystem::exists(socket_)) << socket_ << " is left behind";
}

std::string TmuxSession::Run(const std::string& arguments) {
  std::string output;
  FILE* pipe = popen((tmux_ + arguments + " 2>/dev/null").c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

void TmuxSession::Type(const std::string& line) { Run("send-keys -l " + Quoted(line) + " \\; send-keys Enter"); }

void TmuxSession::Keys(const std::string& names) { Run("send-keys " + names); }

std::string TmuxSession::Capture(bool escapes) { return Run(escapes ? "capture-pane -p -e" : "capture-pane -p"); }

void TmuxSession::Resize(int columns, int rows) {
  Run("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string TmuxSession::Query(const std::string& format) { return Run("display-message -p " + Quoted(format)); }

bool TmuxSession::WaitFor(const std::function<bool(const std::string&)>& condition,
                          std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return condition(Capture()); }, timeout);
}

bool TmuxSession::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}
