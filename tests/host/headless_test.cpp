/*
 * Runs small programs through RunHeadless and checks what comes back: how the program ended, its
 * exit code, its last screen and the bytes it printed. The programs talk to the machine through
 * BIOS interrupts, so scripted keys, printer and clock are tested from the program's side. The
 * last two tests use InstallHeadlessHost in the test's own process instead, where a read past the
 * end of the script can be seen as an exception.
 */
#include "host/headless/headless.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "tests/host/video_text.h"

namespace {

// INT 16h function 00h waits for a key and returns the scan code in AH and the character in AL, so
// 1E61 is scan code 1E with 'a'.
Word ReadKeyThroughBios() {
  Registers r;
  r.set_ah(0x00);
  Intr(0x16, r);
  return r.ax;
}

std::string Hex(Word w) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", w);
  return text;
}

void WriteAndExitSeven() {
  PutText(1, 1, "HI", 0x1E);
  // PutText takes the column first, while Text and Attr on the result take the row first: this Z
  // at column 1, row 50 is read back as Text(50, 1, 1).
  PutText(1, 50, "Z", 0x07);
  TerminateProcess(7);
}

TEST(RunHeadless, ReportsTheExitCodeAndTheLastScreen) {
  HeadlessRun run;
  run.machine.rows = 50;
  HeadlessResult result = RunHeadless(run, WriteAndExitSeven);
  EXPECT_TRUE(result.exited);
  EXPECT_FALSE(result.crashed);
  EXPECT_EQ(result.exitCode, 7);
  EXPECT_EQ(result.screen.video.rows, 50);
  EXPECT_EQ(result.screen.Text(1, 1, 2), "HI");
  EXPECT_EQ(result.screen.Attr(1, 1), 0x1E);
  EXPECT_EQ(result.screen.Text(50, 1, 1), "Z");
}

TEST(RunHeadless, AProgramThatReturnsHasExitedWithZero) {
  HeadlessResult result = RunHeadless(HeadlessRun{}, [] { PutText(1, 1, "done", 0x07); });
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.screen.Text(1, 1, 4), "done");
}

// Reads keys until the script runs out, showing each on its own row and
// whether another key was already waiting behind it.
void EchoKeys() {
  for (int row = 1;; ++row) {
    // The loop has no exit of its own: the run ends in the read that finds the script used up,
    // which counts as neither exited nor crashed.
    Word key = ReadKeyThroughBios();
    PutText(1, row, Hex(key) + (KeyboardBufferEmpty() ? " alone" : " more"), 0x07);
  }
}

TEST(RunHeadless, FeedsTheScriptOneKeyAtATimeThenReportsTheWait) {
  HeadlessRun run;
  run.keys = {0x1E61, 0x3B00, 0x011B};
  HeadlessResult result = RunHeadless(run, EchoKeys);
  EXPECT_FALSE(result.exited);
  EXPECT_FALSE(result.crashed);
  EXPECT_EQ(result.screen.Text(1, 1, 10), "1E61 alone");
  EXPECT_EQ(result.screen.Text(2, 1, 10), "3B00 alone");
  EXPECT_EQ(result.screen.Text(3, 1, 10), "011B alone");
  // Row 4 is still blank because the fourth read never returned.
  EXPECT_EQ(result.screen.Text(4, 1, 4), "    ");
}

void ShowCtrlBreak() {
  // The handler has to be in place before the read, since the break is signalled while the program
  // waits for its key.
  InstallBiosHandler(0x1B, [](Registers&) { PutText(1, 2, "break", 0x07); });
  PutText(1, 1, Hex(ReadKeyThroughBios()), 0x07);
  TerminateProcess(0);
}

TEST(RunHeadless, TheCtrlBreakKeySignalsCtrlBreak) {
  HeadlessRun run;
  run.keys = {CtrlBreakKey};
  HeadlessResult result = RunHeadless(run, ShowCtrlBreak);
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.screen.Text(1, 1, 4), "0000");
  EXPECT_EQ(result.screen.Text(2, 1, 5), "break");
}

TEST(RunHeadless, ADeadOrThrowingProgramHasCrashed) {
  // An abort would take the test down with it if the program ran unprotected in the same process;
  // the thrown int shows that exceptions not derived from std::exception count as well.
  EXPECT_TRUE(RunHeadless(HeadlessRun{}, [] { std::abort(); }).crashed);
  EXPECT_TRUE(RunHeadless(HeadlessRun{}, [] { throw 42; }).crashed);
}

Byte PrinterStatus() {
  Registers r;
  r.set_ah(0x02);
  r.dx = 0;
  Intr(0x17, r);
  return r.ah();
}

void PrintTwoBytes() {
  for (Byte b : {Byte('X'), Byte(0x1A)}) {
    Registers r;
    r.set_ah(0x00);
    r.set_al(b);
    r.dx = 0;
    Intr(0x17, r);
  }
  // The mask keeps not busy (80h), out of paper (20h), selected (10h) and I/O error (08h). A ready
  // printer gives 80h + 10h = 90h, and the exit code carries that out of the run.
  TerminateProcess(PrinterStatus() & 0xB8);
}

TEST(RunHeadless, BindsThePrinterToAFileOrToNothingReady) {
  std::string path = testing::TempDir() + "headless_printer_" + std::to_string(getpid());
  HeadlessRun run;
  run.printerFile = path;
  HeadlessResult bound = RunHeadless(run, PrintTwoBytes);
  EXPECT_EQ(bound.exitCode, 0x90);
  std::ifstream file(path, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(bytes.str(), std::string("X\x1A"));
  std::remove(path.c_str());

  HeadlessResult notReady = RunHeadless(HeadlessRun{}, [] { TerminateProcess(PrinterStatus() & 0xB8); });
  EXPECT_TRUE(notReady.exited);
  EXPECT_NE(notReady.exitCode, 0x90);
}

TEST(RunHeadless, SleepsAdvanceTheMachinesTimeAtOnce) {
  HeadlessResult result = RunHeadless(HeadlessRun{}, [] {
    Registers r;
    r.set_ah(0x0F);
    Intr(0x10, r);  // the machine's time starts at its first reading of the clock
    Host().clock->SleepMilliseconds(10'000);
    Intr(0x10, r);  // any interrupt lets the due timer ticks in
    // The division leaves some slack: a count from 180 to 189 gives 18.
    TerminateProcess(Byte(PeekWord(Ptr(BiosDataSegment, 0x6C)) / 10));
  });
  EXPECT_EQ(result.exitCode, 18);  // 182 ticks in ten seconds
}

// INT 16h function 01h sets the zero flag when no key waits, and leaves a waiting key in the
// buffer for the next read.
bool KeyWaiting() {
  Registers r;
  r.set_ah(0x01);
  Intr(0x16, r);
  return !r.zero();
}

TEST(InstallHeadlessHost, APollTakesTheNextKeyButNeverThrows) {
  ResetMachine(MachineConfig{});
  InstallHeadlessHost({0x3B00});
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadKeyThroughBios(), 0x3B00);
  EXPECT_FALSE(KeyWaiting());
  EXPECT_FALSE(KeyWaiting());
  // The machine and its host belong to the whole test process, so the scripted host is taken out
  // again before another test runs.
  InstallHost(HostServices{});
}

TEST(InstallHeadlessHost, WaitingWithTheScriptUsedUpThrowsUntilMoreKeysCome) {
  ResetMachine(MachineConfig{});
  InstallHeadlessHost({0x1E61});
  EXPECT_EQ(ReadKeyThroughBios(), 0x1E61);
  EXPECT_THROW(ReadKeyThroughBios(), KeysExhausted);
  AddScriptedKeys({0x1C0D});
  EXPECT_EQ(ReadKeyThroughBios(), 0x1C0D);
  InstallHost(HostServices{});
}

}  // namespace
