// Timer channel 0 in rate-generator mode, timestamps in timer clocks, and the
// exit procedure that gives the channel back its square wave.
#include "screen/timer.h"

#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/machine/ports.h"

ExitProcedure TimerExitSave = nullptr;
LongInt TimerOverhead = 32767;

namespace {

constexpr Byte RateGeneratorMode = 0x34;
constexpr Byte SquareWaveMode = 0x36;
constexpr Byte LatchChannel0 = 0x00;
constexpr Byte ReadRequestRegister = 0x0A;
constexpr Byte MaskAllLines = 0xFF;
constexpr FarPtr BiosTickCount = Ptr(BiosDataSegment, 0x006C);

// Mode, then divisor 0 (65,536). The emulated chip needs no settling time
// between the writes.
void ProgramChannel0(Byte mode) {
  PortOut(PitCommandPort, mode);
  PortOut(PitChannel0Port, 0x00);
  PortOut(PitChannel0Port, 0x00);
}

}  // namespace

void TimerStart() { ProgramChannel0(RateGeneratorMode); }

void TimerStop() { ProgramChannel0(SquareWaveMode); }

LongWord ReadTimer() {
  DisableInterrupts();
  PortOut(PicCommandPort, ReadRequestRegister);
  PortOut(PitCommandPort, LatchChannel0);
  Byte requests = PortIn(PicCommandPort);
  Byte countLo = PortIn(PitChannel0Port);
  Byte countHi = PortIn(PitChannel0Port);
  Word low = Word(~MakeWord(countHi, countLo));
  Byte mask = PortIn(PicMaskPort);
  PortOut(PicMaskPort, MaskAllLines);
  Word high = PeekWord(BiosTickCount);
  PortOut(PicMaskPort, mask);
  EnableInterrupts();

  // A tick that fell just before the latch has not been counted yet.
  if ((requests & 0x01) && low <= 0x00FF) high = Word(high + 1);
  return LongWord(high) << 16 | low;
}

void CalibrateTimer() {
  TimerOverhead = 32767;
  for (int i = 0; i < 1000; ++i) {
    LongWord t1 = ReadTimer();
    LongWord t2 = ReadTimer();
    LongInt d = LongInt(t2 - t1);
    if (d < TimerOverhead) TimerOverhead = d;
  }
}

void TimerExitHandler() {
  ExitProc = TimerExitSave;
  TimerStop();
}

void TimerUnitInit() {
  TimerExitSave = ExitProc;
  ExitProc = TimerExitHandler;
  TimerStart();
  CalibrateTimer();
}
