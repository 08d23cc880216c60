// What the terminal front end writes: a one-line scroll of the text rows must
// reach the terminal as a scroll, far smaller than a repaint of every row.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace {

class ProgramOnPty {
 public:
  explicit ProgramOnPty(const char* program) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      execl(program, program, nullptr);
      _exit(127);
    }
  }
  ~ProgramOnPty() {
    if (master_ >= 0) close(master_);
    if (child_ > 0) waitpid(child_, nullptr, 0);
  }
  // Bytes the program writes until it has been quiet for a while.
  std::size_t BytesUntilQuiet() {
    std::size_t total = 0;
    char buffer[4096];
    pollfd watched{master_, POLLIN, 0};
    while (poll(&watched, 1, 300) > 0) {
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      total += std::size_t(n);
    }
    return total;
  }
  void Type(const char* keys) { ASSERT_GT(write(master_, keys, strlen(keys)), 0); }

 private:
  int master_ = -1;
  pid_t child_ = -1;
};

TEST(TerminalOutput, AOneLineScrollIsSentAsAScroll) {
  ProgramOnPty demo(SCROLL_DEMO_PROGRAM);
  std::size_t firstPage = demo.BytesUntilQuiet();
  demo.Type("x");
  std::size_t scrollUp = demo.BytesUntilQuiet();
  demo.Type("x");
  std::size_t scrollDown = demo.BytesUntilQuiet();
  demo.Type("x");
  std::size_t newPage = demo.BytesUntilQuiet();
  demo.Type("x");
  std::cout << "bytes to the terminal: first page " << firstPage << ", scroll up " << scrollUp
            << ", scroll down " << scrollDown << ", new page " << newPage << "\n";
  EXPECT_GT(newPage, 22u * 60);  // every row rewritten
  EXPECT_LT(scrollUp, newPage / 5);
  EXPECT_LT(scrollDown, newPage / 5);
}

}  // namespace
