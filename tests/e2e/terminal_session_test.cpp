// manuscript1 in tmux: the first screen, paging, scrolling, Q, and a shell
// terminal in good order afterwards. Also measures the bytes the viewer writes
// to the terminal for the start-up screen, one Down and one PgDn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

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

class TmuxSession {
 public:
  TmuxSession()
      : socket_("core-e2e-" + std::to_string(getpid())),
        log_(std::filesystem::temp_directory_path() / (socket_ + ".out")),
        script_(std::filesystem::temp_directory_path() / (socket_ + ".sh")) {}
  ~TmuxSession() {
    Tmux("kill-server");
    std::filesystem::remove(log_);
    std::filesystem::remove(script_);
  }

  std::string Tmux(const std::string& args) const { return Shell("tmux -L " + socket_ + " " + args); }

  // The script starts after a pause, so that the output pipe is in place first.
  bool Start(const std::string& script) {
    std::ofstream(script_) << "sleep 0.5\n" << script;
    Tmux("new-session -d -x 80 -y 25 -s e2e 'sh " + script_.string() + "'");
    Tmux("pipe-pane -o -t e2e 'cat >> " + log_.string() + "'");
    return Tmux("has-session -t e2e").empty() && !Tmux("list-sessions").empty();
  }

  std::vector<std::string> Screen() const {
    std::vector<std::string> rows;
    std::istringstream text(Tmux("capture-pane -p -t e2e"));
    for (std::string row; std::getline(text, row);) rows.push_back(row);
    rows.resize(25);
    return rows;
  }

  std::string Row(int row) const { return Screen()[std::size_t(row - 1)]; }

  bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& ready,
               std::chrono::milliseconds limit = 5s) const {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (ready(Screen())) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  // Waits until the terminal output has stopped growing.
  std::uintmax_t SettledOutputBytes() const {
    std::uintmax_t last = Size();
    for (int quiet = 0; quiet < 6;) {
      std::this_thread::sleep_for(50ms);
      std::uintmax_t now = Size();
      quiet = now == last ? quiet + 1 : 0;
      last = now;
    }
    return last;
  }

  void Keys(const std::string& keys) const { Tmux("send-keys -t e2e " + keys); }

 private:
  std::uintmax_t Size() const {
    std::error_code error;
    auto size = std::filesystem::file_size(log_, error);
    return error ? 0 : size;
  }

  std::string socket_;
  std::filesystem::path log_;
  std::filesystem::path script_;
};

bool Contains(const std::vector<std::string>& screen, const std::string& text) {
  for (const auto& row : screen) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

// The last line on the screen and the percentage, from the bottom row.
struct Indicator {
  int line = -1, percent = -1;
};
Indicator ReadIndicator(const std::string& bottomRow) {
  std::smatch m;
  Indicator indicator;
  if (std::regex_search(bottomRow, m, std::regex(R"(^ L: *(\d+) +(\d+)%)"))) {
    indicator.line = std::stoi(m[1]);
    indicator.percent = std::stoi(m[2]);
  }
  return indicator;
}

TEST(TerminalSession, PagesScrollsQuitsAndLeavesTheTerminalWorking) {
  if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tmux;
  // After the viewer: its exit code, the line discipline's two main modes, and a
  // line read back from the keyboard.
  ASSERT_TRUE(tmux.Start(std::string("'") + MANUSCRIPT1_PATH + "'\n" +
                         "echo EXIT=$?\n"
                         "stty -a | tr ' ;' '\\n\\n' | grep -E '^-?(icanon|echo)$' | tr '\\n' ' '; echo\n"
                         "read line; echo \"GOT=$line\"\n"
                         "sleep 30\n"));

  // Module 1 has many sections: the viewer opens in the section menu.
  ASSERT_TRUE(tmux.WaitFor([](const auto& s) { return Contains(s, "Esc to cancel"); }))
      << testing::PrintToString(tmux.Screen());
  std::uintmax_t startUpBytes = tmux.SettledOutputBytes();

  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitFor([](const auto& s) { return s[24].find("<Q>uit") != std::string::npos; }))
      << testing::PrintToString(tmux.Screen());
  std::uintmax_t pageBytes = tmux.SettledOutputBytes();
  EXPECT_NE(tmux.Row(1).find("<I>nfo, <M>enu"), std::string::npos);
  Indicator first = ReadIndicator(tmux.Row(25));
  ASSERT_GT(first.line, 0) << tmux.Row(25);
  EXPECT_EQ(first.line, first.percent == 100 ? first.line : 23);

  std::string thirdRow = tmux.Row(3);
  tmux.Keys("Down");
  ASSERT_TRUE(tmux.WaitFor([&](const auto& s) { return ReadIndicator(s[24]).line != first.line || first.percent == 100; }));
  std::uintmax_t downBytes = tmux.SettledOutputBytes();
  Indicator down = ReadIndicator(tmux.Row(25));
  if (first.percent < 100) {
    EXPECT_EQ(down.line, first.line + 1);
    EXPECT_EQ(tmux.Row(2), thirdRow);  // the text moved up by one row
  }

  tmux.Keys("PgDn");
  ASSERT_TRUE(tmux.WaitFor([&](const auto& s) { return ReadIndicator(s[24]).line != down.line || down.percent == 100; }));
  std::uintmax_t pageDownBytes = tmux.SettledOutputBytes();
  Indicator paged = ReadIndicator(tmux.Row(25));
  if (down.percent < 100) {
    EXPECT_GT(paged.line, down.line);
  }

  tmux.Keys("q");
  ASSERT_TRUE(tmux.WaitFor([](const auto& s) { return Contains(s, "EXIT="); }))
      << testing::PrintToString(tmux.Screen());
  EXPECT_TRUE(Contains(tmux.Screen(), "EXIT=0")) << testing::PrintToString(tmux.Screen());
  EXPECT_TRUE(Contains(tmux.Screen(), "icanon echo")) << testing::PrintToString(tmux.Screen());
  tmux.Keys("'typed line' Enter");
  EXPECT_TRUE(tmux.WaitFor([](const auto& s) { return Contains(s, "GOT=typed line"); }))
      << testing::PrintToString(tmux.Screen());

  std::printf("terminal bytes: start-up screen %ju, Esc to the page %ju, Down %ju, PgDn %ju\n",
              startUpBytes, pageBytes - startUpBytes, downBytes - pageBytes, pageDownBytes - downBytes);
  RecordProperty("startUpBytes", std::to_string(startUpBytes));
  RecordProperty("downBytes", std::to_string(downBytes - pageBytes));
  RecordProperty("pageDownBytes", std::to_string(pageDownBytes - downBytes));
}

}  // namespace
