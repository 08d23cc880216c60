// The timer unit: timestamps, calibration and channel 0 given back at every end.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "host/headless/headless.h"
#include "platform/console/console.h"
#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"
#include "platform/machine/ports.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"
#include "screen/input.h"
#include "screen/timer.h"
#include "screen/video.h"

namespace {

constexpr FarPtr TickCount = Ptr(BiosDataSegment, 0x006C);
constexpr std::uint64_t Microsecond = 1000;

Word LatchedCount() {
  PortOut(PitCommandPort, 0x00);
  Byte lo = PortIn(PitChannel0Port);
  Byte hi = PortIn(PitChannel0Port);
  return MakeWord(hi, lo);
}

// The machine alone, on its own virtual clock: no host clock is installed.
void StartBareMachine() {
  InstallHost(HostServices{});
  ResetMachine(MachineConfig{});
}

Word High(LongWord t) { return Word(t >> 16); }
Word Low(LongWord t) { return Word(t); }

TEST(ReadTimer, TwoReadsWithinATickDifferBySomeClocks) {
  StartBareMachine();
  TimerStart();
  SetClockBeforeNextTick(30000);
  LongWord t1 = ReadTimer();
  LongWord t2 = ReadTimer();
  EXPECT_EQ(High(t1), High(t2));
  EXPECT_GT(t2, t1);
  EXPECT_LT(t2 - t1, 100u);
  EXPECT_EQ(High(t1), PeekWord(TickCount));
}

TEST(ReadTimer, StaysMonotonicAcrossTickBoundaries) {
  StartBareMachine();
  TimerStart();
  // Each start puts the boundary at another step of the read.
  for (LongWord before = 1; before <= 40; ++before) {
    SetClockBeforeNextTick(before);
    LongWord t1 = ReadTimer();
    LongWord t2 = ReadTimer();
    LongWord t3 = ReadTimer();
    ASSERT_LT(t1, t2) << before;
    ASSERT_LT(t2, t3) << before;
    ASSERT_LT(t3 - t1, 100u) << before;
  }
}

TEST(ReadTimer, CorrectsForAPendingTickOnlyNearTheStartOfTheCount) {
  struct Case { std::uint64_t pastBoundary; bool corrected; };
  // 10 us is about 12 clocks into the new count; 300 us about 358 (above 0FFh).
  for (Case c : {Case{10 * Microsecond, true}, Case{300 * Microsecond, false}}) {
    StartBareMachine();
    TimerStart();
    SetClockBeforeNextTick(5);
    DisableInterrupts();
    AdvanceVirtualClock(c.pastBoundary);  // the tick falls while interrupts are off
    Word ticks = PeekWord(TickCount);
    LongWord t = ReadTimer();
    EXPECT_EQ(High(t), Word(ticks + (c.corrected ? 1 : 0))) << c.pastBoundary;
    EXPECT_EQ(Low(t) <= 0x00FF, c.corrected) << std::hex << Low(t);
    EXPECT_EQ(PeekWord(TickCount), Word(ticks + 1)) << "the pending tick is counted afterwards";
  }
}

// Latched counts FF01h, FF00h and FEFFh (low words 00FEh, 00FFh and 0100h)
// with the tick pending: the correction ends exactly at FF00h. The start
// steps by less than a clock, so every count near there is latched once.
TEST(ReadTimer, PendingTickCorrectionEndsAtTheCountFF00h) {
  StartBareMachine();
  TimerStart();
  std::map<Word, bool> correctedAtLowWord;
  for (std::uint64_t pastBoundary = 200 * Microsecond; pastBoundary <= 230 * Microsecond; pastBoundary += 500) {
    SetClockBeforeNextTick(5);
    DisableInterrupts();
    AdvanceVirtualClock(pastBoundary);
    Word ticks = PeekWord(TickCount);
    LongWord t = ReadTimer();
    correctedAtLowWord[Low(t)] = High(t) == Word(ticks + 1);
  }
  for (Word low : {Word(0x00FE), Word(0x00FF), Word(0x0100)}) {
    ASSERT_TRUE(correctedAtLowWord.count(low)) << std::hex << low << " never latched";
    EXPECT_EQ(correctedAtLowWord[low], low <= 0x00FF) << std::hex << low;
  }
}

TEST(ReadTimer, WrapsWithTheTickCount) {
  StartBareMachine();
  TimerStart();
  SetClockBeforeNextTick(1000);
  PokeWord(TickCount, 0xFFFF);
  LongWord t1 = ReadTimer();
  AdvanceVirtualClock(1000 * Microsecond);
  LongWord t2 = ReadTimer();
  EXPECT_EQ(High(t1), 0xFFFF);
  EXPECT_EQ(High(t2), 0x0000);
}

TEST(CalibrateTimer, KeepsTheSmallestDifference) {
  StartBareMachine();
  TimerStart();
  CalibrateTimer();
  EXPECT_GT(TimerOverhead, 0);
  EXPECT_LT(TimerOverhead, 100);
}

// A host clock that leaps on every reading: every pair of reads lies far apart.
struct LeapingClock : HostClock {
  std::uint64_t now = 0;
  std::uint64_t MonotonicNanoseconds() override { return now += 40'000'000; }
  void SleepMilliseconds(unsigned ms) override { now += ms * 1'000'000ull; }
};

TEST(CalibrateTimer, NeverRisesAbove32767) {
  StartBareMachine();
  LeapingClock clock;
  HostServices services;
  services.clock = &clock;
  InstallHost(services);
  TimerStart();
  CalibrateTimer();
  EXPECT_EQ(TimerOverhead, 32767);
  InstallHost(HostServices{});
}

// Timer clocks that channel 0 counts down in one millisecond: about 1,193 in
// mode 2, twice that in mode 3.
Word CountedInOneMillisecond(void (*pass)()) {
  Word first = LatchedCount();
  pass();
  return Word(first - LatchedCount());
}

TEST(TimerUnitInit, ChainsItsExitProcedureAndStartsTheRateGenerator) {
  StartBareMachine();
  CreateProcess({});
  ExitProcedure previous = [] {};
  ExitProc = previous;
  TimerUnitInit();
  EXPECT_EQ(ExitProc, &TimerExitHandler);
  EXPECT_EQ(TimerExitSave, previous);
  auto oneMillisecond = [] { AdvanceVirtualClock(1000 * Microsecond); };
  Word rate = CountedInOneMillisecond(oneMillisecond);
  EXPECT_NEAR(rate, 1193, 20);

  Word ticks = PeekWord(TickCount);
  AdvanceVirtualClock(550'000 * Microsecond);  // ten periods of 65,536 clocks and a bit
  LatchedCount();
  EXPECT_GE(Word(PeekWord(TickCount) - ticks), 10);
  EXPECT_LE(Word(PeekWord(TickCount) - ticks), 11);

  TimerExitHandler();
  EXPECT_EQ(ExitProc, previous);
  EXPECT_NEAR(CountedInOneMillisecond(oneMillisecond), 2386, 40);
}

// The program's start-up up to the timer unit, with a probe chained before it:
// the probe runs after the timer unit's exit procedure and writes on row 20
// how fast channel 0 counts and how many ticks half a second brings.
ExitProcedure ProbeExitSave = nullptr;
void ProbeExit() {
  ExitProc = ProbeExitSave;
  Word first = LatchedCount();
  Delay(1);
  Word rate = Word(first - LatchedCount());
  Word ticks = PeekWord(TickCount);
  Delay(550);
  LatchedCount();
  Word passed = Word(PeekWord(TickCount) - ticks);
  PutAttrStr(1, 20, 0x07, String("rate " + std::to_string(rate) + " ticks " + std::to_string(passed) + " end"));
}

void StartTimedProgram() {
  CreateProcess({});
  ConsoleInit();
  ScreenInit();
  InputInit();
  ProbeExitSave = ExitProc;
  ExitProc = ProbeExit;
  TimerUnitInit();
  GotoXY(1, 2);
}

struct EndCase {
  const char* name;
  void (*program)();
  std::vector<Word> keys;
  int exitCode;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TimerAtTheEndTest : public testing::TestWithParam<EndCase> {};

TEST_P(TimerAtTheEndTest, ChannelZeroIsBackInSquareWaveMode) {
  HeadlessRun run;
  run.keys = GetParam().keys;
  HeadlessResult result = RunHeadless(run, GetParam().program);
  ASSERT_FALSE(result.crashed);
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, GetParam().exitCode);
  std::string probe = result.screen.Text(20);
  unsigned rate = 0, ticks = 0;
  ASSERT_EQ(std::sscanf(probe.c_str(), "rate %u ticks %u end", &rate, &ticks), 2) << probe;
  EXPECT_NEAR(rate, 2386, 40) << probe;  // mode 3 counts by two
  EXPECT_GE(ticks, 10u) << probe;        // divisor 65,536: 18.2 ticks a second
  EXPECT_LE(ticks, 11u) << probe;
}

const EndCase EndCases[] = {
    {"NormalEnd", [] { StartTimedProgram(); Halt(0); }, {}, 0},
    {"RunTimeError", [] { StartTimedProgram(); RunError(204); }, {}, 204},
    {"CtrlBreak", [] { StartTimedProgram(); GetKey(); }, {CtrlBreakKey}, 255},
};

INSTANTIATE_TEST_SUITE_P(Ends, TimerAtTheEndTest, testing::ValuesIn(EndCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
