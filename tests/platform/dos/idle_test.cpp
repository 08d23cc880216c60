// Interrupt 28h hands the idle moment to the front end and the printer.
#include "dos_fixture.h"

namespace {

struct IdlePrinter : RecordingPrinter {
  int idles = 0;
  void Idle() override { ++idles; }
};

TEST(DosIdle, PresentsWaitsBrieflyAndLetsThePrinterHandOver) {
  CountingConsole console;
  IdlePrinter printer;
  InstallHost(HostServices{nullptr, &console, nullptr, nullptr, &printer});
  ResetMachine(MachineConfig{});
  Registers regs;
  Intr(0x28, regs);
  EXPECT_EQ(console.presents, 1);
  EXPECT_EQ(console.waits, std::vector<int>{30});
  EXPECT_EQ(printer.idles, 1);

  InstallHost(HostServices{});  // nothing installed: nothing to call, no crash
  Intr(0x28, regs);
}

// Keys typed ahead are taken at full speed, and the screen is drawn once they are done.
TEST(DosIdle, WithAKeyWaitingNeitherDrawsNorWaits) {
  CountingConsole console;
  IdlePrinter printer;
  InstallHost(HostServices{nullptr, &console, nullptr, nullptr, &printer});
  ResetMachine(MachineConfig{});
  PushKeystroke(0x1E61);
  Registers regs;
  Intr(0x28, regs);
  EXPECT_EQ(console.presents, 0);
  EXPECT_TRUE(console.waits.empty());
  EXPECT_EQ(printer.idles, 1);
  InstallHost(HostServices{});
}

}  // namespace
