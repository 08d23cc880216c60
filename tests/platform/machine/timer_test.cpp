#include "machine_test_support.h"
#include "platform/machine/ports.h"

namespace {
constexpr FarPtr TickCount = Ptr(0x40, 0x6C);

LongWord Ticks() { return LongWord(PeekWord(TickCount)) | LongWord(PeekWord(Ptr(0x40, 0x6E))) << 16; }

void ProgramChannel0(Byte command, Word divisor) {
  PortOut(PitCommandPort, command);
  PortOut(PitChannel0Port, Lo(divisor));
  PortOut(PitChannel0Port, Hi(divisor));
}

Word LatchedCount() {
  PortOut(PitCommandPort, 0x00);
  Byte low = PortIn(PitChannel0Port);
  return MakeWord(PortIn(PitChannel0Port), low);
}

bool TickRequested() {
  PortOut(PicCommandPort, 0x0A);
  return PortIn(PicCommandPort) & 1;
}

class TimerTest : public MachineTest {};

// Each port access takes one timer clock on the virtual clock when it starts
// on a tick boundary, so a latch right after placing the clock n clocks before
// the tick reads n - 1 in mode 2, and twice that in mode 3, which counts by two.
TEST_F(TimerTest, LatchedCountByMode) {
  struct Row {
    Byte command;
    Word divisor;
    LongWord clocksBeforeTick;
    Word count;
  } table[] = {
      {0x34, 0x0000, 1000, 999},   {0x36, 0x0000, 1000, 1998}, {0x34, 0x0000, 1, 0x0000},
      {0x34, 0x0000, 60000, 59999}, {0x34, 5000, 300, 299},   {0x36, 5000, 300, 598},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(::testing::Message() << std::hex << int(row.command) << " " << row.divisor << " " << std::dec
                                      << row.clocksBeforeTick);
    ResetMachine(MachineConfig{});
    ProgramChannel0(row.command, row.divisor);
    SetClockBeforeNextTick(row.clocksBeforeTick);
    EXPECT_EQ(LatchedCount(), row.count);
  }
}

TEST_F(TimerTest, LatchHoldsTheCountUntilTheHighByteIsRead) {
  ProgramChannel0(0x34, 0x0000);
  SetClockBeforeNextTick(20000);
  PortOut(PitCommandPort, 0x00);
  AdvanceVirtualClock(5'000'000);
  Byte low = PortIn(PitChannel0Port);
  AdvanceVirtualClock(5'000'000);
  EXPECT_EQ(MakeWord(PortIn(PitChannel0Port), low), 19999);
  low = PortIn(PitChannel0Port);
  Word live = MakeWord(PortIn(PitChannel0Port), low);
  EXPECT_LT(live, 19999 - 10000) << "the latch is free again: the count read is the live one";
}

TEST_F(TimerTest, TickCountFollowsTheDivisor) {
  struct Row {
    Word divisor;
    std::uint64_t nanoseconds;
    LongWord ticks;
  } table[] = {
      {0x0000, 10'000'000'000, 182},  // 65,536 clocks a tick: 18.2 a second
      {0x1000, 1'000'000'000, 291},
      {1193, 1'000'000'000, 1000},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.divisor);
    ResetMachine(MachineConfig{});
    ProgramChannel0(0x34, row.divisor);
    AdvanceVirtualClock(row.nanoseconds);
    ServiceHardwareInterrupts();
    EXPECT_EQ(Ticks(), row.ticks);
  }
}

TEST_F(TimerTest, TickCountWrapsAtMidnight) {
  PokeWord(TickCount, 0x00AF);
  PokeWord(Ptr(0x40, 0x6E), 0x0018);
  SetClockBeforeNextTick(10);
  AdvanceVirtualClock(1'000'000);
  ServiceHardwareInterrupts();
  EXPECT_EQ(Ticks(), 0u);
  EXPECT_EQ(PeekByte(Ptr(0x40, 0x70)), 1);
}

TEST_F(TimerTest, TickThatFallsWhileInterruptsAreOffWaitsInTheRequestBit) {
  SetClockBeforeNextTick(100);
  DisableInterrupts();
  EXPECT_FALSE(TickRequested());
  AdvanceVirtualClock(1'000'000);
  EXPECT_TRUE(TickRequested());
  EXPECT_EQ(Ticks(), 0u);
  AdvanceVirtualClock(1'000'000'000);  // more ticks merge into the one request bit
  EXPECT_EQ(Ticks(), 0u);
  EnableInterrupts();
  EXPECT_EQ(Ticks(), 1u);
  EXPECT_FALSE(TickRequested());
}

TEST_F(TimerTest, MaskedTimerLineStaysPending) {
  PortOut(PicMaskPort, 0x01);
  SetClockBeforeNextTick(100);
  AdvanceVirtualClock(1'000'000);
  EXPECT_TRUE(TickRequested());
  EXPECT_EQ(Ticks(), 0u);
  PortOut(PicMaskPort, 0x00);
  CallBios(0x16, 0x0200);  // any interrupt or port access delivers it
  EXPECT_EQ(Ticks(), 1u);
  EXPECT_EQ(PortIn(PicMaskPort), 0x00);
}

// The timer unit's timestamp read: interrupts off, latch, request register,
// count, then the tick count with every line masked.
struct TimestampParts {
  bool requested;
  Word lowWord;
  Word tickWord;
};
TimestampParts ReadTimestampParts() {
  DisableInterrupts();
  PortOut(PicCommandPort, 0x0A);
  PortOut(PitCommandPort, 0x00);
  bool requested = PortIn(PicCommandPort) & 1;
  Byte low = PortIn(PitChannel0Port);
  Word count = MakeWord(PortIn(PitChannel0Port), low);
  Byte mask = PortIn(PicMaskPort);
  PortOut(PicMaskPort, 0xFF);
  Word tickWord = PeekWord(TickCount);
  PortOut(PicMaskPort, mask);
  EnableInterrupts();
  return {requested, Word(~count), tickWord};
}

TEST_F(TimerTest, TickFallingInsideATimestampReadIsSeenPendingButNotCounted) {
  ProgramChannel0(0x34, 0x0000);
  SetClockBeforeNextTick(1);  // the tick falls at the first port access
  TimestampParts parts = ReadTimestampParts();
  EXPECT_TRUE(parts.requested);
  EXPECT_LE(parts.lowWord, 0x00FF);
  EXPECT_EQ(parts.tickWord, 0);
  EXPECT_EQ(Ticks(), 1u) << "counted once interrupts are on again";

  SetClockBeforeNextTick(5000);
  parts = ReadTimestampParts();
  EXPECT_FALSE(parts.requested);
  EXPECT_EQ(parts.tickWord, 1);
}
}  // namespace

namespace {
struct SteppingClock : HostClock {
  std::uint64_t now = 5'000'000'000'000;  // far from the machine's own origin
  std::uint64_t MonotonicNanoseconds() override { return now; }
  void SleepMilliseconds(unsigned ms) override { now += ms * 1'000'000ull; }
};

TEST_F(TimerTest, HostClockDrivesTheTicksFromWhereTheMachineStood) {
  SteppingClock clock;
  InstallHost(HostServices{.clock = &clock});
  ServiceHardwareInterrupts();
  EXPECT_EQ(Ticks(), 0u) << "installing a clock is not time passing";
  clock.SleepMilliseconds(10'000);
  ServiceHardwareInterrupts();
  EXPECT_EQ(Ticks(), 182u);
  InstallHost(HostServices{});  // back to the virtual clock: time does not run backwards
  AdvanceVirtualClock(1'000'000'000);
  ServiceHardwareInterrupts();
  EXPECT_EQ(Ticks(), 200u);
}
}  // namespace
