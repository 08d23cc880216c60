#pragma once
// A private tmux server with one session of 80 columns (25 rows unless asked), for tests that need a real
// terminal (CI has none). Each session has its own socket in a scratch folder
// of its own, so tests can run in parallel and leave nothing behind.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/scratch_folder.h"
#include "tests/support/tmux_server.h"

class TmuxSession {
 public:
  explicit TmuxSession(int rows = 25);
  ~TmuxSession();
  // Types the text into the shell, then Enter.
  void Type(const std::string& line);
  // Sends keys by tmux's key names (F1, M-c, C-Left, BTab, NPage, C-c, ...).
  void Keys(const std::string& names);
  // The pane's text; with escapes, its colours as SGR sequences too.
  std::string Capture(bool escapes = false);
  std::string Query(const std::string& format);
  void Resize(int columns, int rows);
  // Captures until the condition holds; false when it did not within the time.
  bool WaitFor(const std::function<bool(const std::string&)>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));
  bool WaitForText(const std::string& text) {
    return WaitFor([&](const std::string& pane) { return pane.find(text) != std::string::npos; });
  }

 private:
  ScratchFolder folder_;
  TmuxServer server_{folder_.path};
};
