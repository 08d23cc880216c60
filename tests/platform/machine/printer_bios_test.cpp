/*
 * Sends interrupt 17h calls with and without a host printer and reads the status byte returned in
 * AH.
 */
#include "machine_test_support.h"
#include "tests/support/host_stand_ins.h"

namespace {
// Ready means bits 7 (not busy) and 4 (selected) set, and bits 5 (out of paper) and 3 (error)
// clear. The time-out bit 0 is outside the mask, so tests check it separately.
bool Ready(Byte status) { return (status & 0xB8) == 0x90; }

class PrinterTest : public MachineTest {};

TEST_F(PrinterTest, NoPrinterIsNotReady) {
  for (Word function : {0x0200, 0x0100}) {
    Byte status = CallBios(0x17, function).ah();
    EXPECT_FALSE(status & 0x80);
    EXPECT_FALSE(Ready(status));
  }
  EXPECT_TRUE(CallBios(0x17, 0x0041).ah() & 0x01) << "a character sent nowhere times out";
}

TEST_F(PrinterTest, StatusAndCharactersGoThroughTheHostPrinter) {
  RecordingPrinter printer;
  InstallHost(HostServices{.printer = &printer});
  EXPECT_TRUE(Ready(CallBios(0x17, 0x0200).ah()));
  EXPECT_EQ(CallBios(0x17, 0x0041).ah(), 0x90);
  EXPECT_EQ(CallBios(0x17, 0x000C).ah(), 0x90);
  EXPECT_EQ(printer.printed, "\x41\x0C");
  EXPECT_FALSE(Ready(CallBios(0x17, 0x0200, 0, 0, 1).ah())) << "only the first port has a printer";

  printer.accept = false;
  EXPECT_TRUE(CallBios(0x17, 0x0042).ah() & 0x01);
  printer.status = 0x38;  // out of paper
  EXPECT_FALSE(Ready(CallBios(0x17, 0x0200).ah()));
}
}  // namespace
