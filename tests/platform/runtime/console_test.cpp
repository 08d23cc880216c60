// The console driver over the emulated screen.
#include <string>

#include "platform/console/console.h"
#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/machine/ports.h"
#include "platform/runtime/runtime.h"
#include "runtime_fixture.h"
#include "tests/support/host_stand_ins.h"

namespace {

// Fixture for the console driver. StartConsole first creates the process on a reset machine, then
// initialises the console on top of it; tests that need a particular screen before initialisation
// call Start and ConsoleInit themselves. The helpers take a fresh snapshot at each call, so a
// check sees everything written up to that point.
struct ConsoleTest : RuntimeTest {
  void StartConsole(MachineConfig config = MachineConfig()) {
    Start(config);
    ConsoleInit();
  }
  // The cell at absolute column x, row y (1-based) of the colour screen.
  Byte Char(int x, int y) { return TakeScreenSnapshot().Char(x, y); }
  Byte Attr(int x, int y) { return TakeScreenSnapshot().Attr(x, y); }
  std::string Row(int y, int from, int to) { return TakeScreenSnapshot().Text(y, from, to); }
  // The BIOS cursor, absolute and 1-based.
  std::pair<int, int> Cursor() {
    // The video state counts from 0 and the console calls from 1, so the home cell (0, 0) is
    // reported as (1, 1).
    VideoState v = CurrentVideoState();
    return {v.cursorColumn + 1, v.cursorRow + 1};
  }
};

}  // namespace

TEST_F(ConsoleTest, StartUpTakesModeRowsAndAttribute) {
  struct Case {
    const char* name;
    AdapterProfile adapter;
    Byte startMode, rows;
    Byte modeAfter, rowsAfter;
  };
  const Case cases[] = {
      {"VGA, 50 rows", AdapterProfile::Vga, 3, 50, 3, 50},
      {"VGA in a graphics mode", AdapterProfile::Vga, 0x13, 25, 3, 25},
      {"EGA, 43 rows", AdapterProfile::Ega, 3, 43, 3, 43},
      {"CGA in mode 1", AdapterProfile::Cga, 1, 25, 1, 25},
      {"CGA ignores the row setting", AdapterProfile::Cga, 3, 50, 3, 25},
      {"monochrome", AdapterProfile::Mda, 7, 25, 7, 25},
  };
  // Start resets the machine on each pass, so no mode or row count carries over from the case
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineConfig config;
    config.adapter = c.adapter;
    config.startMode = c.startMode;
    config.rows = c.rows;
    Start(config);
    ConsoleInit();
    EXPECT_EQ(CurrentVideoState().mode, c.modeAfter);
    EXPECT_EQ(ScreenRowCount(), c.rowsAfter);
    EXPECT_EQ(WindowBottom(), c.rowsAfter);
    Registers regs;
    // AH=0Fh returns the column count in AH. Taking the width from the BIOS covers both 40-column
    // mode 1 and the 80-column modes without another table field.
    regs.ax = 0x0F00;
    Intr(0x10, regs);
    EXPECT_EQ(WindowRight(), regs.ah()) << "the BIOS's column count";
  }
}

TEST_F(ConsoleTest, StartAttributeIsTheCellUnderTheCursor) {
  Start();
  Registers regs;
  regs.ax = 0x0200;
  regs.dx = 0x0305;  // row 3, column 5 (0-based)
  Intr(0x10, regs);
  // Two bytes a cell, the attribute second: (3 * 80 + 5) * 2 + 1 = 491. It must be in place before
  // ConsoleInit, which picks up the attribute.
  PokeByte(Ptr(0xB800, (3 * 80 + 5) * 2 + 1), 0x1E);
  ConsoleInit();
  EXPECT_EQ(StartAttribute(), 0x1E);
  EXPECT_EQ(TextAttr, 0x1E);
  // A different value goes in first, so the last check proves that TextMode puts the start
  // attribute back.
  TextAttr = 0x70;
  TextMode(0x13);  // not a text mode: mode 3
  EXPECT_EQ(CurrentVideoState().mode, 3);
  EXPECT_EQ(TextAttr, 0x1E);
}

TEST_F(ConsoleTest, TextColorKeepsTheBackground) {
  StartConsole();
  const struct {
    // The background bits (70h) stay; the low four bits and the blink bit come from the colour. So
    // 9Fh with 02h gives 10h + 02h = 12h, losing its blink, and 07h with 8Fh gains one.
    Byte before, colour, after;
  } cases[] = {{0x1E, 0x04, 0x14}, {0x9F, 0x02, 0x12}, {0x07, 0x8F, 0x8F}, {0x70, 0x00, 0x70}};
  for (auto c : cases) {
    TextAttr = c.before;
    TextColor(c.colour);
    EXPECT_EQ(TextAttr, c.after) << int(c.before) << " " << int(c.colour);
  }
}

TEST_F(ConsoleTest, CursorIsRelativeToTheWindow) {
  StartConsole();
  Window(11, 6, 30, 10);
  EXPECT_EQ(Cursor(), std::make_pair(11, 6)) << "a new window puts the cursor at its top left";
  GotoXY(3, 2);
  // Window origin plus position less one: 11 + 3 - 1 = 13 and 6 + 2 - 1 = 7.
  EXPECT_EQ(Cursor(), std::make_pair(13, 7));
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
  const struct {
    // The window is 20 columns by 5 rows, so 21 and 6 are the first values past its edges and 0
    // lies before them.
    Byte x, y;
  } outside[] = {{0, 1}, {1, 0}, {21, 1}, {1, 6}, {255, 255}};
  for (auto p : outside) {
    GotoXY(p.x, p.y);
    EXPECT_EQ(Cursor(), std::make_pair(13, 7)) << int(p.x) << "," << int(p.y) << " is ignored";
  }
  GotoXY(20, 5);
  EXPECT_EQ(Cursor(), std::make_pair(30, 10)) << "the window's last column and row";
  Window(70, 1, 81, 25);  // off the screen: ignored
  EXPECT_EQ(WindowLeft(), 11);
  EXPECT_EQ(WindowRight(), 30);
}

TEST_F(ConsoleTest, OutputWrapsAndScrollsInsideTheWindow) {
  StartConsole();
  for (int y = 1; y <= 25; ++y) {
    GotoXY(1, Byte(y));
    // The dots mark what lies outside the window. Only rows 5 to 9 are looked at later, so a
    // scroll caused by filling row 25 would not show.
    ConsoleWrite(std::string(80, '.'));
  }
  Window(11, 6, 15, 8);  // 5 columns, 3 rows
  TextAttr = 0x1F;
  // "abcde" fills the first row, "fgh" wraps to the second, and CR LF starts "xy" on the third and
  // last.
  ConsoleWrite("abcdefgh\r\nxy");
  EXPECT_EQ(Row(6, 10, 16), ".abcde.");
  EXPECT_EQ(Row(7, 10, 16), ".fgh...");
  EXPECT_EQ(Row(8, 10, 16), ".xy....");
  EXPECT_EQ(Attr(13, 7), 0x1F);
  // A bare line feed keeps the column, which is why WhereX is still 3 afterwards.
  ConsoleWrite("\n");  // past the bottom: the window scrolls
  EXPECT_EQ(Row(5, 10, 16), ".......");
  EXPECT_EQ(Row(6, 10, 16), ".fgh...");
  EXPECT_EQ(Row(7, 10, 16), ".xy....");
  EXPECT_EQ(Row(8, 10, 16), ".     .");
  EXPECT_EQ(Row(9, 10, 16), ".......");
  EXPECT_EQ(Attr(11, 8), 0x1F) << "the new row takes the attribute";
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 3);
  // From column 3, two backspaces reach column 1 and the other two have no effect, so "q" lands in
  // the first cell.
  ConsoleWrite("\b\b\b\bq");  // back to the first column, no further
  EXPECT_EQ(Row(8, 10, 16), ".q    .");
}

TEST_F(ConsoleTest, OutputThroughTheStandardFileAndTheBell) {
  StartConsole();
  CountingConsole counting;
  // The wrapper keeps the installed console as its inner one, and the other host services are
  // copied unchanged.
  counting.inner = Host().console;
  HostServices services = Host();
  services.console = &counting;
  InstallHost(services);
  GotoXY(5, 3);
  TextAttr = 0x4E;
  // The bell takes no cell: "hi" fills columns 5 and 6, and the number, three wide, follows
  // directly in 7 to 9.
  WriteString(Output, "hi\a");
  WriteNumber(Output, 7, 3);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(Row(3, 5, 9), "hi  7");
  EXPECT_EQ(Attr(5, 3), 0x4E);
  EXPECT_EQ(counting.beeps, 1);
}

TEST_F(ConsoleTest, InsertAndDeleteLinesInTheWindow) {
  StartConsole();
  for (int y = 1; y <= 6; ++y) {
    GotoXY(1, Byte(y));
    // Each row is filled with its own digit, so a moved piece shows where it came from.
    ConsoleWrite(std::string(10, char('0' + y)));
  }
  Window(3, 2, 6, 5);
  TextAttr = 0x20;
  // Window row 2 is screen row 3. The insertion pushes 3333 and 4444 down one row and drops 5555
  // off the window's bottom; columns outside 3 to 6 stay.
  GotoXY(1, 2);
  InsLine();
  EXPECT_EQ(Row(2, 1, 8), "22222222");
  EXPECT_EQ(Row(3, 1, 8), "33    33");
  EXPECT_EQ(Row(4, 1, 8), "44333344");
  EXPECT_EQ(Attr(3, 3), 0x20);
  EXPECT_EQ(Row(5, 1, 8), "55444455");
  EXPECT_EQ(Row(6, 1, 8), "66666666");
  // The first deletion removes the blank row, the second 3333. 4444 ends on screen row 3 with two
  // blank rows below it; the dropped 5555 does not return.
  DelLine();
  DelLine();
  EXPECT_EQ(Row(2, 1, 8), "22222222");
  EXPECT_EQ(Row(3, 1, 8), "33444433");
  EXPECT_EQ(Row(4, 1, 8), "44    44");
  EXPECT_EQ(Row(5, 1, 8), "55    55");
  // Window column 2 is screen column 4, so columns 4 to 6 are cleared and column 3 keeps its
  // digit.
  GotoXY(2, 1);
  ClrEol();
  EXPECT_EQ(Row(2, 1, 8), "222   22");
  ClrScr();
  EXPECT_EQ(Row(3, 1, 8), "33    33");
  EXPECT_EQ(Cursor(), std::make_pair(3, 2));
}

TEST_F(ConsoleTest, KeysWithoutACharacterReadAsZeroThenTheScanCode) {
  StartConsole();
  EXPECT_FALSE(KeyPressed());
  // The scan code is in the high byte and the character in the low one. A zero character makes
  // this one keystroke take two reads, and the second must come before the next key.
  PushKeystroke(0x3B00);  // F1
  PushKeystroke(0x1E61);  // a
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 0x3B);
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_FALSE(KeyPressed());
}

namespace {
int StatusReads = 0;
// The first read after a reset of the counter gives 1, the next 0, so a wait for either level
// ends.
Byte RetraceStatus(Word) { return Byte(++StatusReads & 1); }  // bit 0 toggles, read by read
}  // namespace

TEST_F(ConsoleTest, SnowCheckWaitsForTheRetraceBeforeEachCell) {
  MachineConfig config;
  config.adapter = AdapterProfile::Cga;
  StartConsole(config);
  RegisterPort(CgaStatusPort, RetraceStatus, nullptr);
  // Cleared after start-up, so that only reads made by the writes below are counted.
  StatusReads = 0;
  CheckSnow = false;
  ConsoleWrite("abc");
  EXPECT_EQ(StatusReads, 0);
  CheckSnow = true;
  ConsoleWrite("abc");
  CheckSnow = false;
  // At least two status reads for each of the three cells written with the check on.
  EXPECT_GE(StatusReads, 3 * 2);
  EXPECT_EQ(Row(1, 1, 6), "abcabc");
}

TEST_F(ConsoleTest, DelaySleepsOnTheHostClock) {
  StartConsole();
  std::uint64_t before = Host().clock->MonotonicNanoseconds();
  Delay(1500);
  EXPECT_GE(Host().clock->MonotonicNanoseconds() - before, 1500u * 1000000u);
}
