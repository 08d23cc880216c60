// Key reading, upper-casing and the input unit's start-up.
#include "screen/input.h"

#include "platform/console/console.h"
#include "platform/machine/interrupts.h"
#include "screen/adapter_probes.h"
#include "screen/video.h"

Byte ExtendedKey = 0;
Byte MonoScreen = 0;
Byte InsertMode = 1;

// Returns one byte per key and its kind in ExtendedKey: a leading 0 from ReadKey means that the
// next byte is an extended code. Callers must look at ExtendedKey before they interpret the
// result.
KeyCode GetKey() {
  // The idle call comes first, so DOS's background programs run at least once per key.
  do {
    Registers r;
    Intr(0x28, r);
  } while (!KeyPressed());
  Byte ch = ReadKey();
  if (ch != 0) {
    ExtendedKey = 0;
    return ch;
  }
  ExtendedKey = 1;
  return ReadKey();
}

String UpcaseString(const String& s) {
  String result = s;
  for (int i = 1; i <= result.Length(); ++i) result[i] = UpCase(result[i]);
  return result;
}

void InputInit() { DetectMonoScreen(); }

void DetectMonoScreen() {
  MonoScreen = GetVideoMode() == 7 ? 1 : 0;
  // MonoScreen has to be set by now, because the snow decision reads it.
  ConfigureSnowCheck();
}

void ConfigureSnowCheck() {
  bool answered = ProbeVideoStateBuffer();
  // The probe stands left of ||, so an earlier success does not short-circuit it.
  answered = ProbeVideoAddressing() || answered;
  answered = ProbeEgaInformation() || answered;
  // CheckSnow is a separate flag from SnowCheck, which DetectVideo sets.
  CheckSnow = MonoScreen == 0 && !answered;
}

void SetInputCursor() {
  Registers r;
  r.ax = 0x0100;
  r.set_ch(MonoScreen ? 12 : 6);
  r.set_cl(MonoScreen ? 13 : 7);
  Intr(0x10, r);
}

void ConsoleWriteAt(Byte x, Byte y, const String& s) {
  GotoXY(x, y);
  ConsoleWrite(s.View());
}
