// The program's terminal modes on a pseudo-terminal of the test's own: what the
// user types reaches the program byte for byte, and what it writes reaches the
// terminal unchanged.
#include "host/terminal/terminal_modes.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <string>

namespace {

// What arrives on fd until it has been quiet for a moment.
std::string ReadUntilQuiet(int fd) {
  std::string bytes;
  char buffer[256];
  pollfd watched{fd, POLLIN, 0};
  while (poll(&watched, 1, 200) > 0) {
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, std::size_t(n));
  }
  return bytes;
}

// Ctrl-S and Ctrl-Q are keys, not flow control; Ctrl-C and Ctrl-Z are keys, not
// signals; Enter stays a carriage return; nothing is echoed and a line feed
// written is a line feed.
TEST(TerminalModes, KeysArriveAsTypedAndOutputAsWritten) {
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  EnterProgramModes(slave);
  const std::string typed = "\x13" "a\x11\x03\x1a\r\x7f";
  ASSERT_EQ(write(master, typed.data(), typed.size()), ssize_t(typed.size()));
  EXPECT_EQ(ReadUntilQuiet(slave), typed);
  ASSERT_EQ(write(slave, "b\nc", 3), 3);
  EXPECT_EQ(ReadUntilQuiet(master), "b\nc");
  close(slave);
  close(master);
}

}  // namespace
