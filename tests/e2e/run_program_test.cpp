// manuscript1 in tmux runs the program of a marker on the page, shows its
// output and the prompt to return, and comes back to the same page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::string Output(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

// One private tmux server with an 80x25 session that runs a script.
struct RunSession {
  std::string socket = "run-e2e-" + std::to_string(getpid());
  std::filesystem::path folder = std::filesystem::temp_directory_path() / socket;

  RunSession() { std::filesystem::create_directories(folder); }
  ~RunSession() {
    Tmux("kill-server");
    std::filesystem::remove_all(folder);
  }
  std::string Tmux(const std::string& args) const { return Output("tmux -L " + socket + " " + args); }
  void Start(const std::string& script) const {
    std::ofstream(folder / "run.sh") << script;
    Tmux("new-session -d -x 80 -y 25 -s run 'sh " + (folder / "run.sh").string() + "'");
  }
  std::vector<std::string> Screen() const {
    std::vector<std::string> rows;
    std::istringstream text(Tmux("capture-pane -p -t run"));
    for (std::string row; std::getline(text, row);) rows.push_back(row);
    rows.resize(25);
    return rows;
  }
  void Keys(const std::string& keys) const { Tmux("send-keys -t run " + keys); }
  bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& ready) const {
    auto end = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < end) {
      if (ready(Screen())) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  bool WaitForText(const std::string& text) const {
    return WaitFor([&](const auto& rows) {
      for (const auto& row : rows) {
        if (row.find(text) != std::string::npos) return true;
      }
      return false;
    });
  }
};

TEST(RunProgram, MarkerOfTheManuscriptRunsEchoAndComesBackToTheSamePage) {
  if (Output("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  RunSession tmux;
  tmux.Start("sleep 0.3\ncd '" + tmux.folder.string() + "'\n'" + MANUSCRIPT1_PATH + "'\necho EXIT=$?\nsleep 30\n");
  ASSERT_TRUE(tmux.WaitForText("Esc to cancel")) << testing::PrintToString(tmux.Screen());
  tmux.Keys("Escape");
  ASSERT_TRUE(tmux.WaitForText("<Q>uit"));

  tmux.Keys("f");
  ASSERT_TRUE(tmux.WaitForText("Text to find:"));
  tmux.Keys("'to run ECHO' Enter");  // the answer field is short
  ASSERT_TRUE(tmux.WaitForText("search?")) << testing::PrintToString(tmux.Screen());
  tmux.Keys("g");
  ASSERT_TRUE(tmux.WaitFor([](const auto& s) { return s[11].find("Press X to run ECHO") != std::string::npos; }))
      << testing::PrintToString(tmux.Screen());
  std::this_thread::sleep_for(300ms);
  std::vector<std::string> page = tmux.Screen();

  tmux.Keys("x");
  ASSERT_TRUE(tmux.WaitForText("Press any key to return to text viewer")) << testing::PrintToString(tmux.Screen());
  std::vector<std::string> run = tmux.Screen();
  EXPECT_EQ(run[0].rfind("Executing ECHO", 0), 0u) << run[0];
  EXPECT_EQ(run[1].rfind("Hello from the command line", 0), 0u) << run[1];
  EXPECT_NE(run[24].find("Press any key to return to text viewer"), std::string::npos);

  tmux.Keys("Space");
  ASSERT_TRUE(tmux.WaitFor([&](const auto& s) { return s[24] == page[24]; })) << testing::PrintToString(tmux.Screen());
  std::this_thread::sleep_for(300ms);
  std::vector<std::string> back = tmux.Screen();
  for (int row = 1; row < 24; ++row) EXPECT_EQ(back[row], page[row]) << "row " << row + 1;
  EXPECT_FALSE(std::filesystem::exists("/zqswap1.$$$"));

  tmux.Keys("q");
  EXPECT_TRUE(tmux.WaitForText("EXIT=0")) << testing::PrintToString(tmux.Screen());
}

}  // namespace
