// The terminal front end's type-ahead on a pseudo-terminal of the test's own:
// keys beyond the BIOS buffer's 15 wait in order, and Ctrl-C empties them all.
// The program's side reads keys as GetKey does: the idle interrupt, the key
// test, the key read.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/terminal/pc_keyboard.h"
#include "host/terminal/terminal_console.h"
#include "platform/bios/bios_data_area.h"
#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"

namespace {

constexpr Word DownKeystroke = 0x5000;

int breaks = 0;
void CountBreak(Registers&) { ++breaks; }

class TerminalTypeAhead : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    termios modes{};
    tcgetattr(slave_, &modes);
    cfmakeraw(&modes);
    tcsetattr(slave_, TCSANOW, &modes);
    ResetMachine(MachineConfig{});
    console_.emplace(slave_);
    InstallHost(HostServices{.console = &*console_});
    InstallBiosHandler(0x1B, CountBreak);
    breaks = 0;
  }
  void TearDown() override {
    InstallHost(HostServices{});
    close(slave_);
    close(master_);
  }
  void Type(const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
      ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
      ASSERT_GT(n, 0);
      done += std::size_t(n);
    }
  }
  // Waits until the terminal holds all the bytes for the program, so that one
  // read can take them as one burst.
  void AwaitWaiting(int bytes) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int waiting = 0;
    while ((ioctl(slave_, FIONREAD, &waiting), waiting) < bytes && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(waiting, bytes);
  }
  // The next keystroke as GetKey takes it; none when nothing came for a second and a half.
  std::optional<Word> NextKey() {
    for (int idle = 0; idle < 50; ++idle) {
      Registers r;
      Intr(0x28, r);
      r.ax = 0x0100;
      Intr(0x16, r);
      if (r.zero()) continue;
      r.ax = 0x0000;
      Intr(0x16, r);
      return r.ax;
    }
    return std::nullopt;
  }
  static int KeysInBiosBuffer() {
    int head = PeekWord(BdaKeyboardHead), tail = PeekWord(BdaKeyboardTail);
    return (tail - head + (KeyboardBufferEnd - KeyboardBufferFirst)) % (KeyboardBufferEnd - KeyboardBufferFirst) / 2;
  }
  int master_ = -1, slave_ = -1;
  std::optional<TerminalConsole> console_;
};

TEST_F(TerminalTypeAhead, ABurstFillsTheBiosBufferAndTheRestFollowsInOrder) {
  std::string burst;
  for (int i = 0; i < 1000; ++i) burst += "\x1b[B";
  Type(burst + "q");
  AwaitWaiting(3001);
  console_->WaitForInput(0);
  EXPECT_EQ(KeysInBiosBuffer(), 15) << "the BIOS buffer holds its 15 as ever";
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(NextKey(), DownKeystroke) << "key " << i;
    if (i < 1000 - 15) {
      ASSERT_EQ(KeysInBiosBuffer(), 15) << "the next key moved in behind key " << i;
    }
  }
  EXPECT_EQ(NextKey(), CharacterKeystroke('q'));
  console_->WaitForInput(0);
  EXPECT_TRUE(KeyboardBufferEmpty());
}

TEST_F(TerminalTypeAhead, APasteOf64KiBArrivesWholeAndInOrder) {
  std::string paste;
  for (int i = 0; i < 65536; ++i) paste += char(' ' + i % 95);
  // The terminal takes a few KiB at a time: the rest is written as the program reads.
  std::thread typist([&] { Type(paste); });
  std::string arrived;
  while (arrived.size() < paste.size()) {
    std::optional<Word> key = NextKey();
    if (!key) break;
    arrived += char(Lo(*key));
  }
  typist.join();
  EXPECT_EQ(arrived.size(), paste.size());
  EXPECT_TRUE(arrived == paste) << "the keys came in another order";
}

TEST_F(TerminalTypeAhead, CtrlCBehindTypedAheadKeysBreaksAtOnceAndEmptiesThemAll) {
  Type(std::string(100, 'a'));
  AwaitWaiting(100);
  ASSERT_EQ(NextKey(), CharacterKeystroke('a'));  // 14 more in the BIOS buffer, 85 in the front end
  Type("\x03" "bc");
  AwaitWaiting(3);
  EXPECT_EQ(NextKey(), CharacterKeystroke('a')) << "taken before the break came";
  EXPECT_EQ(breaks, 1) << "the key read takes the break in";
  EXPECT_EQ(NextKey(), 0x0000) << "the BIOS's word for the break";
  EXPECT_EQ(NextKey(), CharacterKeystroke('b'));
  EXPECT_EQ(NextKey(), CharacterKeystroke('c'));
  console_->WaitForInput(0);
  EXPECT_TRUE(KeyboardBufferEmpty()) << "none of the 98 keys typed before the break is left";
}

}  // namespace
