/*
 * Tests the keyboard buffer and the interrupt 16h services that read it. PushKeystroke puts a word
 * into a ring in the BIOS data area, and the read and test functions take it out or look at it.
 * When the ring is empty they turn to the installed console, whose WaitForInput may push the next
 * key. Without a console a read throws instead of waiting for ever.
 */
#include "machine_test_support.h"

namespace {
class KeyboardTest : public MachineTest {};

Word ReadKey() { return CallBios(0x16, 0x0000).ax; }

TEST_F(KeyboardTest, KeysComeOutInOrderAcrossTheRingsEnd) {
  Word next = 0x1E61;
  Word expected = next;
  for (int round = 0; round < 6; ++round) {  // 6 x 4 keys pass the 16-slot ring more than once
    for (int n = 0; n < 4; ++n) PushKeystroke(next++);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(ReadKey(), expected++) << round;
  }
  EXPECT_TRUE(KeyboardBufferEmpty());
  // The head pointer is an offset in segment 40h; the ring's 16 words fill 1Eh to 3Dh, so it must
  // wrap before 3Eh.
  Word head = PeekWord(Ptr(0x40, 0x1A));
  EXPECT_GE(head, 0x1E);
  EXPECT_LT(head, 0x3E);
}

TEST_F(KeyboardTest, FullBufferHoldsFifteenAndDropsTheRest) {
  // One of the 16 slots stays free, because equal head and tail mean empty. Of 17 keys the last
  // two are lost, not the oldest.
  for (Word n = 0; n < 17; ++n) PushKeystroke(Word(0x0200 + n));
  for (Word n = 0; n < 15; ++n) EXPECT_EQ(ReadKey(), 0x0200 + n);
  EXPECT_TRUE(KeyboardBufferEmpty());
}

TEST_F(KeyboardTest, TestLeavesTheKeyAndSetsZeroWhenEmpty) {
  EXPECT_TRUE(CallBios(0x16, 0x0100).zero());
  PushKeystroke(0x3B00);
  // Functions 01h and 11h both peek, so the second still finds the key; the read through 10h below
  // removes it.
  for (Word function : {0x0100, 0x1100}) {
    Registers regs = CallBios(0x16, function);
    EXPECT_FALSE(regs.zero());
    EXPECT_EQ(regs.ax, 0x3B00);
  }
  EXPECT_EQ(CallBios(0x16, 0x1000).ax, 0x3B00);
  EXPECT_EQ(CallBios(0x16, 0x0200).al(), 0);
}

TEST_F(KeyboardTest, TestLetsTheFrontEndDeliverFirst) {
  ScriptedConsole console;
  console.keys = {0x1C0D};
  InstallHost(HostServices{.console = &console});
  Registers regs = CallBios(0x16, 0x0100);
  EXPECT_FALSE(regs.zero());
  EXPECT_EQ(regs.ax, 0x1C0D);
  EXPECT_EQ(console.waits, 1);
}

TEST_F(KeyboardTest, ReadWaitsThroughTheFrontEnd) {
  ScriptedConsole console;
  console.keys = {0x011B};
  InstallHost(HostServices{.console = &console});
  EXPECT_EQ(ReadKey(), 0x011B);
  EXPECT_EQ(console.presents, 1) << "the screen is shown before the wait";
}

TEST_F(KeyboardTest, ReadWithNothingToWaitForThrows) {
  EXPECT_THROW(ReadKey(), NoInputSource);
  PushKeystroke(0x1F73);
  EXPECT_EQ(ReadKey(), 0x1F73);
}

int breakCalls = 0;
// The check sits inside the handler because SignalCtrlBreak stores a zero word afterwards, and the
// buffer is no longer empty once it returns.
void CountBreak(Registers&) {
  ++breakCalls;
  EXPECT_TRUE(KeyboardBufferEmpty()) << "typed-ahead keys are gone before interrupt 1Bh";
}

TEST_F(KeyboardTest, CtrlBreakCallsInterrupt1BhAndLeavesAZeroWord) {
  InstallBiosHandler(0x1B, CountBreak);
  breakCalls = 0;
  PushKeystroke(0x1E61);
  SignalCtrlBreak();
  EXPECT_EQ(breakCalls, 1);
  EXPECT_FALSE(KeyboardBufferEmpty());
  EXPECT_EQ(ReadKey(), 0x0000);
  EXPECT_TRUE(KeyboardBufferEmpty());
}
}  // namespace
