#pragma once
// A private tmux server for tests and benchmarks that need a real terminal:
// its socket lies in a folder the caller owns (the test's own scratch folder),
// so that runs side by side never meet and nothing is left behind.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TmuxServer {
 public:
  // config: tmux's settings file; /dev/null keeps the user's own away.
  explicit TmuxServer(const std::filesystem::path& folder, const std::string& config = "/dev/null");
  ~TmuxServer();
  TmuxServer(const TmuxServer&) = delete;
  TmuxServer& operator=(const TmuxServer&) = delete;

  const std::filesystem::path& Socket() const { return socket_; }
  // The words that start a tmux client of this server, for the arguments.
  std::vector<std::string> Command(const std::vector<std::string>& arguments) const;
  // One tmux command line through a client of its own: its standard output,
  // its errors thrown away.
  std::string Run(const std::string& arguments) const;
  // Kills the server and removes the socket it leaves; false when the socket
  // is still there.
  bool Stop();

 private:
  std::filesystem::path socket_;
  std::string config_;
  bool stopped_ = false;
};

// The word quoted for sh.
std::string ShellQuoted(const std::string& word);

// Asks until the condition holds; false when it did not within the time.
bool WaitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Waits until the file has kept its size for the quiet time, and gives the size
// (0 for a file that is not there).
std::uintmax_t SettledFileSize(const std::filesystem::path& file,
                               std::chrono::milliseconds quiet = std::chrono::milliseconds(300));
