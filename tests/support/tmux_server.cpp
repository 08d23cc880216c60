/*
 * Drives a private tmux server through the tmux command and offers the waits that such tests need.
 * Command builds the client's words around the server's own socket, Run passes them to the shell,
 * and Stop kills the server through Run. The two waits at the end poll, since the effects of a
 * command show up in their own time.
 */
#include "tests/support/tmux_server.h"

#include <cstdio>
#include <thread>

TmuxServer::TmuxServer(const std::filesystem::path& folder, const std::string& config)
    : socket_(folder / "tmux"), config_(config) {}

TmuxServer::~TmuxServer() { Stop(); }

std::vector<std::string> TmuxServer::Command(const std::vector<std::string>& arguments) const {
  std::vector<std::string> words = {"tmux", "-u", "-S", socket_.string(), "-f", config_};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return words;
}

// The client's own words are quoted, but arguments goes to the shell as it stands, so the caller
// quotes what needs it with ShellQuoted. A pipe that cannot be opened gives an empty string.
std::string TmuxServer::Run(const std::string& arguments) const {
  std::string line = "LANG=C.UTF-8";
  for (const std::string& word : Command({})) line += " " + ShellQuoted(word);
  std::string output;
  FILE* pipe = popen((line + " " + arguments + " 2>/dev/null").c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// A server that is killed leaves its socket file behind.
bool TmuxServer::Stop() {
  if (!stopped_) {
    // Set first, so that the destructor after an explicit Stop sends no second kill.
    stopped_ = true;
    Run("kill-server");
    std::error_code ignored;
    std::filesystem::remove(socket_, ignored);
  }
  return !std::filesystem::exists(socket_);
}

std::string ShellQuoted(const std::string& word) {
  std::string quoted = "'";
  // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and opens
  // them again: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Asked before the clock is read, so even a zero timeout tests the condition once.
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
}

std::uintmax_t SettledFileSize(const std::filesystem::path& file, std::chrono::milliseconds quiet) {
  auto size = [&] {
    std::error_code error;
    auto bytes = std::filesystem::file_size(file, error);
    return error ? std::uintmax_t(0) : bytes;
  };
  std::uintmax_t last = size();
  auto stillSince = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - stillSince < quiet) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::uintmax_t now = size();
    if (now != last) {
      last = now;
      // A change of size starts the quiet time afresh.
      stillSince = std::chrono::steady_clock::now();
    }
  }
  return last;
}
