#pragma once
// A private tmux server that runs one script in a session of 80 by 25, with the
// test's own scratch folder for the server's socket, the script, the files it
// makes and a log of everything written to the terminal.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/support/tmux_server.h"

// The command's standard output, its errors thrown away.
std::string Shell(const std::string& command);

class TmuxRun {
 public:
  TmuxRun();
  ~TmuxRun();
  TmuxRun(const TmuxRun&) = delete;
  TmuxRun& operator=(const TmuxRun&) = delete;

  const std::filesystem::path& Folder() const { return folder_.path; }
  // The script starts once the output log is in place.
  bool Start(const std::string& script) const;

  std::string Tmux(const std::string& args) const;
  void Keys(const std::string& keys) const;
  std::string Pane() const;
  std::vector<std::string> Screen() const;  // 25 rows
  std::string Row(int row) const;
  bool Shows(const std::string& text) const;

  bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& ready,
               std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  bool WaitForText(const std::string& text) const;
  // Waits until the terminal output has stopped growing and gives its size.
  std::uintmax_t SettledOutputBytes() const;

 private:
  ScratchFolder folder_;
  TmuxServer server_{folder_.path};
};
