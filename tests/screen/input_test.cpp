// Key reading, upper-casing and the input unit's start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/headless/headless.h"
#include "platform/console/console.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "screen/input.h"
#include "tests/support/screen_machine.h"

namespace {

// A keystroke word holds the scan code in its high byte and the character in its low byte. With a
// low byte of zero, GetKey gives the scan code and sets ExtendedKey to 1. The flag is what tells
// Home (4700h) from G (2247h), since both return 47h.
TEST(GetKey, GivesCharactersAndScanCodesWithTheFlag) {
  struct Case { Word keystroke; KeyCode code; Byte extended; };
  const Case cases[] = {
      {0x1E61, 'a', 0},  // a
      {0x1C0D, 0x0D, 0}, // Enter
      {0x3B00, 0x3B, 1}, // F1
      {0x2D00, 0x2D, 1}, // Alt-X
      {0x4700, 0x47, 1}, // Home, the same byte as G
      {0x2247, 0x47, 0}, // G
  };
  std::vector<Word> keys;
  for (const Case& c : cases) keys.push_back(c.keystroke);
  StartScreenMachine(AdapterProfile::Vga, 25, keys);
  for (const Case& c : cases) {
    EXPECT_EQ(GetKey(), c.code) << std::hex << c.keystroke;
    EXPECT_EQ(ExtendedKey, c.extended) << std::hex << c.keystroke;
  }
}

// One log for both handlers below, so the order of idle calls and key tests can be compared.
std::vector<std::string> Calls;
FarPtr OriginalKeyboardBios;

int KeyTests = 0;

void CountIdle(Registers&) { Calls.push_back("idle"); }

// Logs the call, then passes it on to the real keyboard BIOS. The old vector must be back in place
// while Intr runs, or the call would land here again without end; afterwards the handler hooks
// itself in again.
void TraceKeyboardBios(Registers& r) {
  Calls.push_back(r.ah() == 0x01 ? "test" : "read");
  // The key is pushed before the call is passed on, so the third test already finds it.
  if (r.ah() == 0x01 && ++KeyTests == 3) PushKeystroke(0x1E61);  // the key arrives while GetKey waits
  FarPtr mine = GetIntVec(0x16);
  SetIntVec(0x16, OriginalKeyboardBios);
  Intr(0x16, r);
  SetIntVec(0x16, mine);
}

TEST(GetKey, CallsTheIdleInterruptBeforeEveryKeyTest) {
  StartScreenMachine(AdapterProfile::Vga);
  InstallBiosHandler(0x28, CountIdle);
  // Taken before the trace handler goes in; taken later, the handler would pass its calls to
  // itself.
  OriginalKeyboardBios = GetIntVec(0x16);
  InstallBiosHandler(0x16, TraceKeyboardBios);

  Calls.clear();
  PushKeystroke(0x3062);  // already waiting: the idle call is still made once
  EXPECT_EQ(GetKey(), 'b');
  ASSERT_GE(Calls.size(), 2u);
  EXPECT_EQ(Calls[0], "idle");
  EXPECT_EQ(Calls[1], "test");

  Calls.clear();
  // The first GetKey raised the counter too. Without the reset the count could hit 3 too early, or
  // be past it so that no key ever came.
  KeyTests = 0;
  EXPECT_EQ(GetKey(), 'a');
  std::size_t tests = 0;
  for (std::size_t i = 0; i < Calls.size(); ++i)
    if (Calls[i] == "test") {
      ++tests;
      // Guards the index below: a key test as the very first call has no entry before it.
      ASSERT_GT(i, 0u);
      EXPECT_EQ(Calls[i - 1], "idle") << "key test " << tests << " without an idle call before it";
    }
  // The first two tests find no key, so GetKey has to go round at least three times.
  EXPECT_GE(tests, 3u);
}

// The bytes 84h and E1h lie beyond ASCII and stay as they are. The characters {, `, @ and [ are
// the direct neighbours of the two letter ranges, so a bound off by one would change one of them.
TEST(UpcaseString, UpperCasesOnlyAToZ) {
  struct Case { std::string in, out; };
  for (const Case& c : {Case{"readme-1.txt", "README-1.TXT"}, Case{"\x84\xE1z", "\x84\xE1Z"}, Case{"", ""},
                        Case{"{`az@[", "{`AZ@["}})
    EXPECT_EQ(UpcaseString(String(c.in)).Str(), c.out);
}

TEST(InputInit, SetsMonoScreenAndTheConsoleSnowCheckPerAdapter) {
  struct Case { AdapterProfile adapter; Byte mono; bool snow; };
  for (Case c : {Case{AdapterProfile::Mda, 1, false}, Case{AdapterProfile::Cga, 0, true},
                 Case{AdapterProfile::Ega, 0, false}, Case{AdapterProfile::Vga, 0, false}}) {
    StartScreenMachine(c.adapter);
    // Set to the opposite of the expected value, so InputInit must write the flag in both
    // directions.
    CheckSnow = !c.snow;
    InputInit();
    EXPECT_EQ(MonoScreen, c.mono) << AdapterName(c.adapter);
    EXPECT_EQ(CheckSnow, c.snow) << AdapterName(c.adapter);

    SetInputCursor();
    VideoState v = CurrentVideoState();
    EXPECT_EQ(v.cursorTop, c.mono ? 12 : 6) << AdapterName(c.adapter);
    EXPECT_EQ(v.cursorBottom, c.mono ? 13 : 7) << AdapterName(c.adapter);
  }
}

int ProbeCount = 0;
// Stands in for the video BIOS. The mode query (AH 0Fh) answers 80 columns in mode 3 and is not
// counted; any other call counts as a probe, so a further video call in InputInit would upset the
// total.
void CountProbes(Registers& r) {
  if (r.ah() == 0x0F) r.ax = 0x5003;
  else if (r.ax == 0x1C00) { ++ProbeCount; r.set_al(0x1C); }  // the first probe answers
  else ++ProbeCount;
}

TEST(InputInit, MakesAllThreeProbesWhateverTheFirstAnswers) {
  StartScreenMachine(AdapterProfile::Vga);
  InstallBiosHandler(0x10, CountProbes);
  ProbeCount = 0;
  InputInit();
  // Exactly three: a positive first answer must not cut the other two short.
  EXPECT_EQ(ProbeCount, 3);
  EXPECT_FALSE(CheckSnow);
}

}  // namespace
