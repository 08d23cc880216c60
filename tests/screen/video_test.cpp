// Video detection and the direct cell writers.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/machine/ports.h"
#include "screen/video.h"
#include "tests/support/screen_machine.h"

namespace {

Byte CharOf(Byte x, Byte y) { return PeekByte(CellAddress(x, y)); }
// A cell is two bytes in video memory, the character first and its attribute right behind it.
Byte AttrOf(Byte x, Byte y) { return PeekByte(Offset(CellAddress(x, y), 1)); }

struct DetectionCase {
  AdapterProfile adapter;
  Word videoSeg;
  Byte snowCheck;
  bool egaOrVga;
  bool colour;
};
// GoogleTest finds this overload by name and prints the adapter instead of the raw bytes of the
// struct when a case fails.
void PrintTo(const DetectionCase& c, std::ostream* os) { *os << AdapterName(c.adapter); }

class DetectVideoTest : public testing::TestWithParam<DetectionCase> {};

TEST_P(DetectVideoTest, SetsSegmentAndSnowCheckPerAdapter) {
  const DetectionCase& c = GetParam();
  StartScreenMachine(c.adapter);
  EXPECT_EQ(VideoSeg, c.videoSeg);
  EXPECT_EQ(SnowCheck, c.snowCheck);
  EXPECT_EQ(IsColourScreen(), c.colour);
  // The monochrome case leaves HasEgaOrVga unasked, so the false in its table row is a filler that
  // no check reads.
  if (c.adapter != AdapterProfile::Mda) {
    EXPECT_EQ(HasEgaOrVga(), c.egaOrVga);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, DetectVideoTest,
    testing::Values(DetectionCase{AdapterProfile::Mda, 0xB000, 0, false, false},
                    DetectionCase{AdapterProfile::Cga, 0xB800, 1, false, true},
                    DetectionCase{AdapterProfile::Ega, 0xB800, 0, true, true},
                    DetectionCase{AdapterProfile::Vga, 0xB800, 0, true, true}),
    [](const auto& p) { return std::string(AdapterName(p.param.adapter)); });

int ProbeCalls = 0;
void CountingVideoBios(Registers&) { ++ProbeCalls; }

TEST(DetectVideo, MakesNoProbeInMode7) {
  StartScreenMachine(AdapterProfile::Mda);
  // Answer only the mode query; any further call of interrupt 10h is a probe.
  InstallBiosHandler(0x10, [](Registers& r) {
    // The answer follows the BIOS layout for function 0Fh: AH holds the columns (50h = 80) and AL
    // the video mode (7).
    if (r.ah() == 0x0F) r.ax = 0x5007;
    else CountingVideoBios(r);
  });
  // The counter is a global that outlives a test, so it is zeroed just before the one call whose
  // probes are to be counted.
  ProbeCalls = 0;
  DetectVideo();
  EXPECT_EQ(ProbeCalls, 0);
  EXPECT_EQ(VideoSeg, 0xB000);
}

TEST(MakeAttr, CombinesWithoutMasking) {
  struct Case { Byte fg, bg, attr; };
  // The background is shifted up four bits and neither part is cut first. Foreground 20 (14h) thus
  // spills into the background bits, and background 17 gives 110h, of which the byte keeps 10h.
  for (Case c : {Case{15, 1, 0x1F}, Case{7, 0, 0x07}, Case{20, 0, 0x14}, Case{0, 17, 0x10}})
    EXPECT_EQ(MakeAttr(c.fg, c.bg), c.attr) << int(c.fg) << "," << int(c.bg);
}

class CellWritersTest : public testing::TestWithParam<AdapterProfile> {
 protected:
  void SetUp() override {
    StartScreenMachine(GetParam(), 25);
    FillScreenWithPattern(25);
    // Taken after the pattern is drawn, so that each test can tell touched cells from untouched
    // ones.
    before = ScreenCells(25);
  }
  std::vector<Byte> before;
};

TEST_P(CellWritersTest, PutAttrStrWrapsFromColumn80ToNextRow) {
  PutAttrStr(80, 1, 0x4E, String("xyz"));
  std::vector<Byte> expected = before;
  // Cells count from 0 as (y - 1) * 80 + (x - 1). Doubling the index gives the character byte in
  // the ScreenCells copy, and one more gives the attribute.
  const std::size_t cells[] = {79, 80, 81};  // (80, 1), (1, 2), (2, 2)
  for (std::size_t i = 0; i < 3; ++i) {
    expected[cells[i] * 2] = Byte("xyz"[i]);
    expected[cells[i] * 2 + 1] = 0x4E;
  }
  // Comparing the whole screen also catches a write to a cell outside the three.
  EXPECT_EQ(ScreenCells(25), expected);
}

TEST_P(CellWritersTest, EmptyStringsAndZeroCountWriteNothing) {
  PutAttrStr(5, 5, 0x1F, String());
  PutChars(5, 5, String());
  PutText(5, 5, 15, 1, String());
  SetAttrs(5, 5, 0x1F, 0);
  EXPECT_EQ(ScreenCells(25), before);
}

TEST_P(CellWritersTest, PutCharsKeepsColoursAndSetAttrsKeepsCharacters) {
  String row(std::string(80, 'q'));
  PutChars(1, 3, row);
  SetAttrs(1, 4, 0x71, 80);
  for (Byte x = 1; x <= 80; ++x) {
    EXPECT_EQ(CharOf(x, 3), 'q');
    // Row 3 starts at cell 2 * 80; for x = 1 the attribute is byte 160 * 2 + 1 = 321.
    EXPECT_EQ(AttrOf(x, 3), before[(2 * 80 + x - 1) * 2 + 1]);
    EXPECT_EQ(CharOf(x, 4), before[(3 * 80 + x - 1) * 2]);
    EXPECT_EQ(AttrOf(x, 4), 0x71);
  }
  EXPECT_EQ(CharOf(1, 5), before[4 * 160]);
}

TEST_P(CellWritersTest, PutTextCutsAt80AndPutAttrStrDoesNot) {
  String hundred(std::string(100, 'w'));
  PutText(1, 10, 14, 2, hundred);
  EXPECT_EQ(CharOf(80, 10), 'w');
  // Background 2 and foreground 14 combine to 2 * 16 + 14 = 2Eh.
  EXPECT_EQ(AttrOf(80, 10), 0x2E);
  // The 81st character would land here if PutText ran on as PutAttrStr does.
  EXPECT_EQ(CharOf(1, 11), before[10 * 160]);
  PutAttrStr(1, 20, 0x07, hundred);
  // Of the 100 characters 80 fill row 20 and the other 20 end at column 20 of row 21, so column 21
  // must keep its pattern.
  EXPECT_EQ(CharOf(20, 21), 'w');
  EXPECT_EQ(CharOf(21, 21), before[(20 * 80 + 20) * 2]);
}

TEST_P(CellWritersTest, WritesPastTheLastRowIntoVideoMemory) {
  PutAttrStr(79, 25, 0x07, String("abc"));
  // "a" and "b" take the last two cells of row 25. "c" goes to offset 25 * 160 = 4000, the first
  // byte behind the 25 rows, which ScreenCells(25) would not show.
  EXPECT_EQ(PeekByte(Ptr(VideoSeg, 25 * 160)), 'c');
}

INSTANTIATE_TEST_SUITE_P(Adapters, CellWritersTest,
                         testing::Values(AdapterProfile::Mda, AdapterProfile::Cga,
                                         AdapterProfile::Vga),
                         [](const auto& p) { return std::string(AdapterName(p.param)); });

// The CGA status port, scripted: each read hands out the next value and notes
// whether interrupts were enabled and whether the watched cell was written yet.
struct StatusScript {
  std::vector<Byte> values;
  std::size_t next = 0;
  int readsWithInterruptsOn = 0;
  int readsAfterWrite = 0;
  FarPtr watched;
  // What the watched cell holds before the write; a read that finds another value there counts as
  // coming after it.
  Byte unwritten = 0;
};
// Global because the port handler receives nothing but the port number and has to share its counts
// with the test.
StatusScript Script;

Byte ScriptedStatus(Word) {
  if (InterruptsEnabled()) ++Script.readsWithInterruptsOn;
  if (PeekByte(Script.watched) != Script.unwritten) ++Script.readsAfterWrite;
  // Once the script is used up, the horizontal retrace comes and goes.
  std::size_t n = Script.next;
  // With four scripted values, read 4 gives 0, read 5 gives 1 and so on, so a wait that reads
  // further than planned still ends instead of hanging the test.
  Byte v = n < Script.values.size() ? Script.values[n] : Byte((n - Script.values.size()) % 2);
  ++Script.next;
  return v;
}

TEST(RetraceWait, WaitsForTheNextHorizontalRetraceWithInterruptsOff) {
  StartScreenMachine(AdapterProfile::Cga);
  ASSERT_EQ(SnowCheck, 1);
  // The cell must hold the script's unwritten value beforehand, and it must differ from the "A" to
  // come.
  PokeByte(CellAddress(1, 1), ' ');
  // Inside a retrace (bit 0) for two reads, out of it, then the next one begins.
  Script = StatusScript{{0x01, 0x01, 0x00, 0x01}, 0, 0, 0, CellAddress(1, 1), ' '};
  RegisterPort(CgaStatusPort, ScriptedStatus, [](Word, Byte) {});
  PutAttrStr(1, 1, 0x07, String("A"));
  // Two reads sit out the retrace already running, the third sees it end and the fourth sees the
  // next one begin. Writing during the first retrace would stop after one read.
  EXPECT_EQ(Script.next, 4u);
  EXPECT_EQ(Script.readsWithInterruptsOn, 0);
  EXPECT_EQ(Script.readsAfterWrite, 0);
  EXPECT_EQ(PeekByte(CellAddress(1, 1)), 'A');
  EXPECT_TRUE(InterruptsEnabled());
}

TEST(RetraceWait, VerticalRetraceAllowsTheAccessAtOnce) {
  StartScreenMachine(AdapterProfile::Cga);
  // Bit 3 (08h) reports the vertical retrace while bit 0 stays clear. Code that waited for bit 0
  // alone would read past the ten values into the alternating tail.
  Script = StatusScript{std::vector<Byte>(10, 0x08), 0, 0, 0, CellAddress(80, 25), 0};
  PokeByte(Script.watched, 0);
  RegisterPort(CgaStatusPort, ScriptedStatus, [](Word, Byte) {});
  PutAttrStr(1, 1, 0x07, String("ABC"));
  SetAttrs(1, 2, 0x1F, 5);
  PutChars(1, 3, String("DE"));
  // The three calls touch 3 + 5 + 2 = 10 cells.
  EXPECT_EQ(Script.next, 10u);  // one status read per cell
  EXPECT_EQ(Script.readsWithInterruptsOn, 0);
  EXPECT_TRUE(InterruptsEnabled());
}

}  // namespace
