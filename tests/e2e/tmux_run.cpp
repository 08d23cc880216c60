#include "tmux_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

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

TmuxRun::TmuxRun(const std::string& name) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return;
  folder_ = pattern;
  socket_ = folder_ / "tmux";
}

// A server that is killed leaves its socket file: it goes with the folder.
TmuxRun::~TmuxRun() {
  if (folder_.empty()) return;
  Tmux("kill-server");
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  EXPECT_FALSE(std::filesystem::exists(socket_)) << socket_ << " is left behind";
}

bool TmuxRun::Start(const std::string& script) const {
  const std::filesystem::path file = folder_ / "start.sh";
  std::ofstream(file) << "sleep 0.5\n" << script;
  Tmux("new-session -d -x 80 -y 25 -s e2e 'sh " + file.string() + "'");
  Tmux("pipe-pane -o -t e2e 'cat >> " + (folder_ / "output.log").string() + "'");
  EXPECT_TRUE(std::filesystem::exists(socket_)) << "the server's socket is not in the run's own folder";
  return Tmux("has-session -t e2e").empty() && !Tmux("list-sessions").empty();
}

std::string TmuxRun::Tmux(const std::string& args) const {
  if (socket_.empty()) return "";
  return Shell("tmux -S '" + socket_.string() + "' " + args);
}

void TmuxRun::Keys(const std::string& keys) const { Tmux("send-keys -t e2e " + keys); }

std::string TmuxRun::Pane() const { return Tmux("capture-pane -p -t e2e"); }

std::vector<std::string> TmuxRun::Screen() const {
  std::vector<std::string> rows;
  std::istringstream text(Pane());
  for (std::string row; std::getline(text, row);) rows.push_back(row);
  rows.resize(25);
  return rows;
}

std::string TmuxRun::Row(int row) const { return Screen()[std::size_t(row - 1)]; }

bool TmuxRun::Shows(const std::string& text) const { return Pane().find(text) != std::string::npos; }

bool TmuxRun::WaitFor(const std::function<bool(const std::vector<std::string>&)>& ready,
                      std::chrono::milliseconds limit) const {
  return WaitUntil([&] { return ready(Screen()); }, limit);
}

bool TmuxRun::WaitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit) const {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (ready()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

bool TmuxRun::WaitForText(const std::string& text) const {
  return WaitUntil([&] { return Shows(text); });
}

std::uintmax_t TmuxRun::SettledOutputBytes() const {
  std::uintmax_t last = OutputBytes();
  for (int quiet = 0; quiet < 6;) {
    std::this_thread::sleep_for(50ms);
    std::uintmax_t now = OutputBytes();
    quiet = now == last ? quiet + 1 : 0;
    last = now;
  }
  return last;
}

std::uintmax_t TmuxRun::OutputBytes() const {
  std::error_code error;
  auto size = std::filesystem::file_size(folder_ / "output.log", error);
  return error ? 0 : size;
}
