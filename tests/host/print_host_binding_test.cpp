// The host's side of LPT1: the raw printer file, the print queue binding and
// the choice of the default queue's command.
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/headless/headless.h"
#include "host/host_clocks.h"
#include "host/printer/printer_device.h"
#include "host/printer/printer_queue.h"
#include "platform/machine/host.h"
#include "platform/runtime/printer_file.h"
#include "tests/support/fixture_modules.h"
#include "tests/support/host_stand_ins.h"
#include "tests/support/place_content.h"
#include "tests/support/scratch_folder.h"

namespace {

// Every write reaches the printer at once and unchanged, end-of-file and form
// feed bytes included.
TEST(PrinterFile, RawModePassesEveryByteAtOnce) {
  ResetMachine(MachineConfig{});
  InstallHeadlessHost({});
  PlaceContentForTest(FixtureModule());
  RecordingPrinter printer;
  HostServices services = Host();
  services.printer = &printer;
  InstallHost(services);
  PrinterFileInit();
  WriteChar(Lst, 0x1A);
  ASSERT_EQ(printer.writes, std::vector<std::string>{"\x1A"});
  WriteString(Lst, std::string_view("a\x0C\x1A" "b\x00\r", 6));
  ASSERT_EQ(printer.writes.size(), 2u);
  EXPECT_EQ(printer.writes[1], std::string("a\x0C\x1A" "b\x00\r", 6));
  EXPECT_EQ(IOResult(), 0);
}

std::vector<std::string> RecordTo(const std::filesystem::path& file) {
  return {"sh", "-c", "cat > '" + file.string() + "'"};
}

TEST(QueuePrinter, HandsTheJobOverWhenIdleAndAtTheEnd) {
  ScratchFolder folder;
  std::filesystem::path job = folder.path / "job";
  VirtualClock clock;
  QueuePrinter queue(clock, RecordTo(job), 3000);
  EXPECT_EQ(queue.Status(), 0x90);

  const Byte first[] = {'P', 0x1A, 0x0C, '\r', '\n'};
  ASSERT_TRUE(queue.Write(first, sizeof first));
  clock.now += 2'999'000'000;
  queue.Idle();
  EXPECT_FALSE(std::filesystem::exists(job));
  clock.now += 1'000'000;
  queue.Idle();
  EXPECT_EQ(FileBytes(job), "P\x1A\x0C\r\n");

  // Nothing more to hand over: the job is not sent twice.
  std::filesystem::remove(job);
  clock.now += 10'000'000'000;
  queue.Idle();
  queue.Finish();
  EXPECT_FALSE(std::filesystem::exists(job));

  const Byte second[] = {'Q'};
  ASSERT_TRUE(queue.Write(second, 1));
  queue.Finish();
  EXPECT_EQ(FileBytes(job), "Q");
}

// A queue command that stops reading, or one that cannot start, ends nothing
// but its job.
TEST(QueuePrinter, ACommandThatFailsOnlyLosesItsJob) {
  std::string big(1 << 20, 'x');
  EXPECT_FALSE(RunWithInput({"sh", "-c", "exit 3"}, big));
  EXPECT_FALSE(RunWithInput({"no-such-command-here"}, "x"));
  EXPECT_TRUE(RunWithInput({"sh", "-c", "cat > /dev/null"}, big));
}

// PATH for the length of a test.
struct PathFor {
  explicit PathFor(const std::filesystem::path& folder) {
    if (const char* old = std::getenv("PATH")) saved = old;
    setenv("PATH", folder.string().c_str(), 1);
  }
  ~PathFor() { setenv("PATH", saved.c_str(), 1); }
  std::string saved;
};

TEST(DefaultQueue, ChosenByTheAnswerOfLpstat) {
  struct Case {
    const char* name;
    const char* lpstat;  // the script's body, nullptr: no lpstat
    std::vector<const char*> commands;
    std::optional<std::vector<std::string>> expected;
  } cases[] = {
      {"lp", "echo 'system default destination: office'", {"lp", "lpr"},
       std::vector<std::string>{"lp", "-o", "raw"}},
      {"lpr only", "echo 'system default destination: office'", {"lpr"},
       std::vector<std::string>{"lpr", "-o", "raw", "-l"}},
      {"no default", "echo 'no system default destination'", {"lp", "lpr"}, std::nullopt},
      {"no lpstat", nullptr, {"lp"}, std::nullopt},
  };
  // PATH holds the stand-ins alone, so the machine's own print system is never asked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    PathFor path(folder.path);
    if (c.lpstat != nullptr) WriteShellScript(folder.path / "lpstat", c.lpstat);
    for (const char* command : c.commands) WriteShellScript(folder.path / command, "exec /bin/cat > /dev/null");
    EXPECT_EQ(DefaultQueueCommand(), c.expected);
  }
}

TEST(DevicePrinter, StatusOfThePort) {
  const std::pair<int, Byte> cases[] = {
      {0x98, 0x90},  // not busy, selected, no error: ready
      {0x18, 0x10},  // busy
      {0xB8, 0xB0},  // out of paper
      {0x90, 0x98},  // the error line low: an I/O error
      {0xDF, 0x90},  // the port's other bits are not the BIOS's
  };
  for (const auto& [port, bios] : cases) EXPECT_EQ(BiosStatusOfPort(port), bios) << port;
}

TEST(DevicePrinter, ADeviceThatCannotBeOpenedIsNotReady) {
  DevicePrinter printer("/nonexistent/lp0");
  EXPECT_EQ(printer.Status() & 0xB8, 0x08);
  const Byte b = 'x';
  EXPECT_FALSE(printer.Write(&b, 1));
}

}  // namespace
