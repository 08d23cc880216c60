// The orderly exit: the exit procedures, the run-time error report, Ctrl-Break,
// and the vectors the run time takes over.
#include <regex>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/runtime/runtime.h"
#include "runtime_fixture.h"

namespace {

// Three units chain their exit procedures the way every unit does: save the
// procedure found, put their own; at exit put the saved one back, then work.
std::vector<char> Ran;
ExitProcedure SavedA, SavedB, SavedC;
void ExitA() { ExitProc = SavedA; Ran.push_back('A'); }
void ExitB() { ExitProc = SavedB; Ran.push_back('B'); }
void ExitC() { ExitProc = SavedC; Ran.push_back('C'); }
void ChainThree() {
  Ran.clear();
  SavedA = ExitProc; ExitProc = ExitA;
  SavedB = ExitProc; ExitProc = ExitB;
  SavedC = ExitProc; ExitProc = ExitC;
}

std::string ScreenText() {
  ScreenSnapshot s = TakeScreenSnapshot();
  std::string text;
  for (int row = 1; row <= s.video.rows; ++row) text += s.Text(row) + "\n";
  return text;
}

struct EndCase {
  const char* name;
  void (*end)();
  int exitCode;
  const char* screenPattern;  // what the end leaves on the screen
};

void NormalEnd() { Halt(0); }
void ViewerOrderedEnd() { Halt(3); }
void RunTimeFault() { RunError(204); }
void HeapExhausted() {
  FarPtr p;
  for (;;) GetMem(p, 60000);
}
void CtrlBreakWhileReading() {
  ConsoleInit();
  PushKeystroke(0x1E61);
  SignalCtrlBreak();
  ReadKey();
}
void CtrlBreakWhileTesting() {
  ConsoleInit();
  SignalCtrlBreak();
  KeyPressed();
}

}  // namespace

using ExitChainTest = RuntimeTest;

TEST_F(ExitChainTest, EveryEndRunsTheChainLastChainedFirst) {
  const EndCase cases[] = {
      {"normal end", NormalEnd, 0, ""},
      {"end ordered with a code", ViewerOrderedEnd, 3, ""},
      {"run-time error", RunTimeFault, 204, "Runtime error 204 at [0-9A-F]{4}:[0-9A-F]{4}"},
      {"heap exhausted", HeapExhausted, 203, "Runtime error 203 at [0-9A-F]{4}:[0-9A-F]{4}"},
      {"Ctrl-Break in ReadKey", CtrlBreakWhileReading, 255, "\\^C"},
      {"Ctrl-Break in KeyPressed", CtrlBreakWhileTesting, 255, "\\^C"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    ChainThree();
    EXPECT_EQ(ExitCodeOf(c.end), c.exitCode);
    EXPECT_EQ(std::string(Ran.begin(), Ran.end()), "CBA");
    EXPECT_EQ(ExitProc, nullptr);
    if (*c.screenPattern) {
      EXPECT_TRUE(std::regex_search(ScreenText(), std::regex(c.screenPattern))) << ScreenText();
    }
  }
}

TEST_F(ExitChainTest, RunTimeErrorAddressLiesInsideTheProgramImage) {
  Start();
  ExitCodeOf([] { RunError(7); });
  std::smatch m;
  std::string text = ScreenText();
  ASSERT_TRUE(std::regex_search(text, m, std::regex("Runtime error 7 at ([0-9A-F]{4}):([0-9A-F]{4})"))) << text;
  Word segment = Word(std::stoul(m[1], nullptr, 16) + PrefixSegment() + 0x10);
  Word offset = Word(std::stoul(m[2], nullptr, 16));
  EXPECT_GE(Linear(Ptr(segment, offset)), Linear(LeadingPartEnd()));
  EXPECT_LT(Linear(Ptr(segment, offset)), Linear(HeapPtr()));
}

// Counted from the start of the load image, the address is the code that
// reported: for a division by zero, the handler interrupt 00h points at.
TEST_F(ExitChainTest, RunTimeErrorAddressIsTheReportingCode) {
  Start();
  FarPtr handler = GetIntVec(0x00);
  EXPECT_EQ(ExitCodeOf([] {
              Registers regs;
              Intr(0x00, regs);
            }),
            200);
  std::smatch m;
  std::string text = ScreenText();
  ASSERT_TRUE(std::regex_search(text, m, std::regex("Runtime error 200 at ([0-9A-F]{4}):([0-9A-F]{4})"))) << text;
  EXPECT_EQ(Word(std::stoul(m[1], nullptr, 16) + PrefixSegment() + 0x10), handler.segment);
  EXPECT_EQ(Word(std::stoul(m[2], nullptr, 16)), handler.offset);
}

TEST_F(ExitChainTest, CtrlBreakEmptiesTheKeyboardBuffer) {
  Start();
  ConsoleInit();
  PushKeystroke(0x1E61);
  PushKeystroke(0x3062);
  SignalCtrlBreak();
  EXPECT_EQ(ExitCodeOf([] { KeyPressed(); }), 255);
  EXPECT_TRUE(KeyboardBufferEmpty());
}

// The handlers lie after the code placed first: exchanged out, they must be gone from
// the vector table, and a second exchange brings them back.
TEST_F(ExitChainTest, SwapVectorsTakesTheHandlersOutAndBack) {
  ResetMachine(MachineConfig());
  FarPtr original23 = GetIntVec(0x23);
  Start();
  FarPtr own23 = GetIntVec(0x23);
  EXPECT_NE(own23, original23);
  EXPECT_GE(Linear(own23), Linear(LeadingPartEnd()));

  SwapVectors();
  EXPECT_EQ(GetIntVec(0x23), original23);
  Registers regs;
  Intr(0x23, regs);  // no handler of the run time's: nothing ends

  SwapVectors();
  EXPECT_EQ(GetIntVec(0x23), own23);
  EXPECT_EQ(ExitCodeOf([] {
              Registers r;
              Intr(0x23, r);
            }),
            255);
  EXPECT_EQ(GetIntVec(0x23), original23) << "the end puts the vectors found at start-up back";
}

TEST_F(ExitChainTest, CriticalErrorFailsTheCall) {
  Start();
  Registers regs;
  regs.ax = 0x0000;
  Intr(0x24, regs);
  EXPECT_EQ(regs.al(), 3);
}

TEST_F(ExitChainTest, TheEndWritesWhatOutputStillHolds) {
  Start();
  Assign(Output, "D:\\OUT.TXT");
  Rewrite(Output);
  WriteString(Output, "kept");
  EXPECT_EQ(ExitCodeOf([] { Halt(0); }), 0);
  EXPECT_EQ(ReadFile("OUT.TXT"), "kept");
}
