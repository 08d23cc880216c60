/*
 * Drives a shell in a private tmux server by turning each call into a tmux command run through
 * server_, while the waits poll Capture for the wanted text.
 */
#include "tmux_session.h"

#include <gtest/gtest.h>

TmuxSession::TmuxSession(int rows) {
  server_.Run("new-session -d -x 80 -y " + std::to_string(rows) + " " + ShellQuoted("PS1='$ ' exec sh"));
  EXPECT_TRUE(std::filesystem::exists(server_.Socket())) << "the server's socket is not in the session's own folder";
  // The prompt shows that the shell has started, so a test can type as soon as the constructor
  // returns.
  WaitForText("$");
}

TmuxSession::~TmuxSession() { EXPECT_TRUE(server_.Stop()) << server_.Socket() << " is left behind"; }

void TmuxSession::Type(const std::string& line) {
  // With -l the text F1 arrives as two characters, not as the key; Enter therefore needs a second
  // send-keys without it.
  server_.Run("send-keys -l " + ShellQuoted(line) + " \\; send-keys Enter");
}

void TmuxSession::Keys(const std::string& names) { server_.Run("send-keys " + names); }

std::string TmuxSession::Capture(bool escapes) {
  return server_.Run(escapes ? "capture-pane -p -e" : "capture-pane -p");
}

void TmuxSession::Resize(int columns, int rows) {
  server_.Run("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

std::string TmuxSession::Query(const std::string& format) { return server_.Run("display-message -p " + ShellQuoted(format)); }

bool TmuxSession::WaitFor(const std::function<bool(const std::string&)>& condition,
                          std::chrono::milliseconds timeout) {
  return WaitUntil([&] { return condition(Capture()); }, timeout);
}
