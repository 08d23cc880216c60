// The blink switch per adapter kind.
#include <gtest/gtest.h>

#include <vector>

#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"
#include "platform/machine/ports.h"
#include "screen/blink.h"
#include "tests/support/screen_machine.h"

namespace {

// The kinds passed in are 2 for CGA and 3 for both EGA and VGA. Each switch is thrown twice in a
// row, so a BlinkOff or BlinkOn that toggled bit 7 instead of setting it would fail on the second
// call.
TEST(Blink, SwitchesBit7OnTheAdaptersThatHaveTheSwitch) {
  struct Case { AdapterProfile adapter; AdapterKind kind; };
  for (Case c : {Case{AdapterProfile::Cga, 2}, Case{AdapterProfile::Ega, 3}, Case{AdapterProfile::Vga, 3}}) {
    StartScreenMachine(c.adapter);
    ASSERT_TRUE(CurrentVideoState().blinking);
    BlinkOff(c.kind);
    EXPECT_FALSE(CurrentVideoState().blinking) << AdapterName(c.adapter);
    BlinkOff(c.kind);
    EXPECT_FALSE(CurrentVideoState().blinking) << AdapterName(c.adapter);
    BlinkOn(c.kind);
    EXPECT_TRUE(CurrentVideoState().blinking) << AdapterName(c.adapter);
    BlinkOn(c.kind);
    EXPECT_TRUE(CurrentVideoState().blinking) << AdapterName(c.adapter);
  }
}

// Both tests below record into these two globals, so each test empties what it uses before the
// calls it counts.
std::vector<Byte> ModeControlWrites;
int VideoBiosCalls = 0;

TEST(Blink, CgaWritesTheWholeModeControlRegister) {
  StartScreenMachine(AdapterProfile::Cga);
  Byte biosCopy = PeekByte(Ptr(BiosDataSegment, 0x65));
  BlinkOff(2);
  // BlinkOff leaves the BIOS data area's copy of the register as it found it.
  EXPECT_EQ(PeekByte(Ptr(BiosDataSegment, 0x65)), biosCopy);
  // The recorder is hooked in after the first BlinkOff, so the list holds just the two calls that
  // follow.
  RegisterPort(CgaModeControlPort, nullptr, [](Word, Byte v) { ModeControlWrites.push_back(v); });
  ModeControlWrites.clear();
  BlinkOff(2);
  BlinkOn(2);
  // The two values differ in bit 5, the CGA's blink enable. The port takes the whole register, so
  // 80-column text (bit 0) and video on (bit 3) have to go out again with every write.
  EXPECT_EQ(ModeControlWrites, std::vector<Byte>({0x09, 0x29}));
}

TEST(Blink, OtherKindsDoNothing) {
  for (AdapterProfile adapter : {AdapterProfile::Mda, AdapterProfile::Cga, AdapterProfile::Vga}) {
    StartScreenMachine(adapter);
    RegisterPort(CgaModeControlPort, nullptr, [](Word, Byte v) { ModeControlWrites.push_back(v); });
    // This replaces the video BIOS after the machine has started, so start-up calls are not
    // counted.
    InstallBiosHandler(0x10, [](Registers&) { ++VideoBiosCalls; });
    ModeControlWrites.clear();
    VideoBiosCalls = 0;
    // Kinds 2 and 3 are left out because they do switch. The kind passed in decides, not the
    // adapter running: kind 0 on a CGA machine must still write nothing.
    for (AdapterKind kind : {0, 1, 4, 255}) {
      BlinkOff(kind);
      BlinkOn(kind);
    }
    EXPECT_TRUE(ModeControlWrites.empty()) << AdapterName(adapter);
    EXPECT_EQ(VideoBiosCalls, 0) << AdapterName(adapter);
  }
}

}  // namespace
