/*
 * Calls interrupt 10h and compares the registers it returns with the BIOS data area at segment
 * 40h, the state from CurrentVideoState and the words in video memory. Tests that depend on the
 * adapter reset the machine with the profile they need; the fixtures start from the default
 * configuration, whose text cells are at B800h. Later checks within a test build on the cursor and
 * cells left by earlier calls, so the order of calls matters.
 */
#include "machine_test_support.h"
#include <string>

#include "platform/machine/ports.h"

namespace {
struct ProbeAnswers {
  AdapterProfile adapter;
  bool videoStateQuery, videoAddressing, egaInformation;
};

TEST(VideoBios, EgaAndVgaProbesAnswerByProfile) {
  const ProbeAnswers table[] = {
      {AdapterProfile::Mda, false, false, false},
      {AdapterProfile::Cga, false, false, false},
      {AdapterProfile::Ega, false, false, true},
      {AdapterProfile::Vga, true, true, true},
  };
  for (const ProbeAnswers& row : table) {
    SCOPED_TRACE(int(row.adapter));
    ResetMachine(ConfigFor(row.adapter));
    // A service that exists answers by echoing its function number in AL. The last probe has no
    // such echo here: CX goes in as 0xFFFF, and any other value coming back counts as the answer.
    EXPECT_EQ(CallBios(0x10, 0x1C00, 0, 0x0007).al() == 0x1C, row.videoStateQuery);
    EXPECT_EQ(CallBios(0x10, 0x1200, 0x0032).al() == 0x12, row.videoAddressing);
    EXPECT_EQ(CallBios(0x10, 0x1200, 0x0010, 0xFFFF).cx != 0xFFFF, row.egaInformation);
  }
}

TEST(VideoBios, ModeColumnsAndPageByProfile) {
  struct Row {
    AdapterProfile adapter;
    Byte startMode;
    Byte mode;
    Word segment;
  } table[] = {
      {AdapterProfile::Mda, 3, 7, 0xB000},  // a monochrome adapter always starts in mode 7
      {AdapterProfile::Cga, 3, 3, 0xB800},
      {AdapterProfile::Ega, 3, 3, 0xB800},
      {AdapterProfile::Vga, 3, 3, 0xB800},
      {AdapterProfile::Vga, 0x13, 0x13, 0xB800},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(int(row.adapter));
    MachineConfig config = ConfigFor(row.adapter);
    config.startMode = row.startMode;
    ResetMachine(config);
    Registers regs = CallBios(0x10, 0x0F00);
    EXPECT_EQ(regs.al(), row.mode);
    EXPECT_EQ(regs.ah(), 80);
    EXPECT_EQ(regs.bh(), 0);
    EXPECT_EQ(PeekByte(Ptr(0x40, 0x49)), row.mode);
    EXPECT_EQ(CurrentVideoState().segment, row.segment);
  }
}

TEST(VideoBios, RowCountInTheDataAreaOnEgaAndVgaOnly) {
  struct Row {
    AdapterProfile adapter;
    Byte configuredRows, rowsMinusOne, shownRows;
  } table[] = {
      {AdapterProfile::Vga, 50, 49, 50},
      {AdapterProfile::Ega, 43, 42, 43},
      {AdapterProfile::Cga, 50, 0, 25},
      {AdapterProfile::Mda, 50, 0, 25},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(int(row.adapter));
    // The configured row count holds only on EGA and VGA, where 50 rows are stored as 49. CGA and
    // MDA ignore it: the byte stays 0 and 25 rows are shown.
    ResetMachine(ConfigFor(row.adapter, row.configuredRows));
    EXPECT_EQ(PeekByte(Ptr(0x40, 0x84)), row.rowsMinusOne);
    EXPECT_EQ(CurrentVideoState().rows, row.shownRows);
  }
}

class CursorTest : public MachineTest {};

TEST_F(CursorTest, ShapeReadsBackThroughFunction03AsItWasSet) {
  struct Row {
    Word shape;
    bool hidden;
  } table[] = {{0x0607, false}, {0x0C0D, false}, {0x0E00, true}, {0x2007, true}, {0x0000, false}};
  for (const Row& row : table) {
    SCOPED_TRACE(row.shape);
    CallBios(0x10, 0x0100, 0, row.shape);
    EXPECT_EQ(CallBios(0x10, 0x0300).cx, row.shape);
    EXPECT_EQ(PeekWord(Ptr(0x40, 0x60)), row.shape);
    EXPECT_EQ(CurrentVideoState().cursorHidden, row.hidden);
  }
}

TEST_F(CursorTest, PositionIsKeptPerPage) {
  CallBios(0x10, 0x0200, 0x0000, 0, 0x1804);  // page 0: row 24, column 4
  CallBios(0x10, 0x0200, 0x0100, 0, 0x0102);  // page 1
  Registers page0 = CallBios(0x10, 0x0300, 0x0000);
  EXPECT_EQ(page0.dh(), 24);
  EXPECT_EQ(page0.dl(), 4);
  EXPECT_EQ(CallBios(0x10, 0x0300, 0x0100).dx, 0x0102);
  EXPECT_EQ(CurrentVideoState().cursorRow, 24);
  EXPECT_EQ(CurrentVideoState().cursorColumn, 4);
}

TEST_F(CursorTest, ModeSetGivesTheModesNormalCursor) {
  // Hides the cursor first, so the normal shape read below can only come from the mode set.
  CallBios(0x10, 0x0100, 0, 0x2000);
  CallBios(0x10, 0x0003);
  EXPECT_EQ(CallBios(0x10, 0x0300).cx, 0x0607);
  ResetMachine(ConfigFor(AdapterProfile::Mda));
  EXPECT_EQ(CallBios(0x10, 0x0300).cx, 0x0C0D);
}

TEST(VideoBios, BlinkingPerProfile) {
  ResetMachine(ConfigFor(AdapterProfile::Cga));
  EXPECT_TRUE(CurrentVideoState().blinking);
  // 0x09 and 0x29 differ only in bit 5, which is the blink switch on a CGA.
  PortOut(CgaModeControlPort, 0x09);
  EXPECT_FALSE(CurrentVideoState().blinking);
  EXPECT_EQ(PeekByte(Ptr(0x40, 0x65)), 0x29) << "a port write leaves the BIOS's copy alone";
  CallBios(0x10, 0x1003, 0x0001);  // no EGA/VGA service on a CGA
  EXPECT_FALSE(CurrentVideoState().blinking);
  PortOut(CgaModeControlPort, 0x29);
  EXPECT_TRUE(CurrentVideoState().blinking);
  PortOut(CgaModeControlPort, 0x09);
  CallBios(0x10, 0x0003);
  EXPECT_TRUE(CurrentVideoState().blinking) << "a mode set turns blinking back on";

  for (AdapterProfile adapter : {AdapterProfile::Ega, AdapterProfile::Vga}) {
    SCOPED_TRACE(int(adapter));
    ResetMachine(ConfigFor(adapter));
    PortOut(CgaModeControlPort, 0x09);  // not the switch on these adapters
    EXPECT_TRUE(CurrentVideoState().blinking);
    CallBios(0x10, 0x1003, 0x0000);
    EXPECT_FALSE(CurrentVideoState().blinking);
    CallBios(0x10, 0x1003, 0x0001);
    EXPECT_TRUE(CurrentVideoState().blinking);
    CallBios(0x10, 0x1003, 0x0000);
    CallBios(0x10, 0x0003);
    EXPECT_TRUE(CurrentVideoState().blinking);
  }
}

class VideoMemoryTest : public MachineTest {
 protected:
  // A cell is one word, the character in the low byte and the attribute in the high byte. Row 24,
  // column 79 is at offset 3998, so row 25 names the first word past the screen.
  FarPtr Cell(int row, int column) { return Ptr(0xB800, Word((row * 80 + column) * 2)); }
  Word CellWord(int row, int column) { return PeekWord(Cell(row, column)); }
  // Gives each row its own letter and attribute, so a moved row can be told by its content. Called
  // again before each scroll, since the one before has shifted the letters.
  void MarkRows() {
    for (int row = 0; row < 25; ++row)
      for (int column = 0; column < 80; ++column) PokeWord(Cell(row, column), MakeWord(Byte(row), Byte('A' + row)));
  }
};

TEST_F(VideoMemoryTest, ModeSetClearsTheModesMemoryUnlessAskedNotTo) {
  PokeWord(Cell(3, 3), 0x1F41);
  // Bit 7 of the mode number (0x83 is mode 3 with it set) keeps the memory as it is.
  CallBios(0x10, 0x0083);
  EXPECT_EQ(CellWord(3, 3), 0x1F41);
  CallBios(0x10, 0x0003);
  EXPECT_EQ(CellWord(3, 3), 0x0720);
  // The last word of the 32 KB at B800h: the clear covers all the mode's memory, not just the 4000
  // bytes shown.
  EXPECT_EQ(PeekWord(Ptr(0xB800, 0x7FFE)), 0x0720);
}

TEST_F(VideoMemoryTest, CharacterAndAttributeAtTheCursor) {
  CallBios(0x10, 0x0200, 0, 0, 0x024F);  // row 2, column 79
  CallBios(0x10, 0x0958, 0x001E, 3);     // three 'X' in 1Eh: they run on into row 3
  EXPECT_EQ(CellWord(2, 79), 0x1E58);
  EXPECT_EQ(CellWord(3, 0), 0x1E58);
  EXPECT_EQ(CellWord(3, 1), 0x1E58);
  EXPECT_EQ(CellWord(3, 2), 0x0720);
  EXPECT_EQ(CallBios(0x10, 0x0800).ax, 0x1E58);
  EXPECT_EQ(CallBios(0x10, 0x0300).dx, 0x024F) << "the cursor stays";
}

TEST_F(VideoMemoryTest, ScrollWindowUpAndDown) {
  MarkRows();
  // CX is the top left corner and DX the bottom right, row in the high byte; BH is the attribute
  // for the blank lines, hence 0x7020 in row 4.
  CallBios(0x10, 0x0601, 0x7000, 0x0205, 0x0409);  // rows 2-4, columns 5-9, one line up
  EXPECT_EQ(Lo(CellWord(2, 5)), 'A' + 3);
  EXPECT_EQ(Lo(CellWord(3, 9)), 'A' + 4);
  EXPECT_EQ(CellWord(4, 5), 0x7020);
  EXPECT_EQ(Lo(CellWord(2, 4)), 'A' + 2) << "outside the window";
  EXPECT_EQ(Lo(CellWord(5, 5)), 'A' + 5);

  MarkRows();
  CallBios(0x10, 0x0702, 0x1700, 0x0000, 0x184F);  // whole screen, two lines down
  EXPECT_EQ(CellWord(0, 0), 0x1720);
  EXPECT_EQ(CellWord(1, 79), 0x1720);
  EXPECT_EQ(Lo(CellWord(2, 0)), 'A');
  EXPECT_EQ(Lo(CellWord(24, 0)), 'A' + 22);

  MarkRows();
  PokeWord(Cell(25, 0), 0x4D4D);  // the first word after the screen
  // The window asks for rows 22 to 255 and must be cut to 22 to 24. Without that the scroll would
  // run into the marker word at row 25.
  CallBios(0x10, 0x0601, 0x1700, 0x1600, 0xFF4F);  // a bottom row past the screen is its last
  EXPECT_EQ(Lo(CellWord(22, 0)), 'A' + 23);
  EXPECT_EQ(CellWord(24, 0), 0x1720);
  EXPECT_EQ(CellWord(25, 0), 0x4D4D);

  MarkRows();
  CallBios(0x10, 0x0600, 0x0700, 0x0A00, 0x0B4F);  // AL = 0 clears the window
  EXPECT_EQ(CellWord(10, 0), 0x0720);
  EXPECT_EQ(CellWord(11, 79), 0x0720);
  EXPECT_EQ(Lo(CellWord(12, 0)), 'A' + 12);
}

TEST_F(VideoMemoryTest, TeletypeControlsWrapAndScroll) {
  ScriptedConsole console;
  InstallHost(HostServices{.console = &console});
  PokeWord(Cell(0, 0), 0x1E00);
  // The trace: 'b' goes to column 1, backspace returns there and 'c' replaces it, the tab moves
  // from column 2 to 8 for 'd', the return lets 'e' replace 'a', and the line feed goes down a row
  // but keeps column 1, so the cursor ends at 0x0101.
  for (char c : std::string("ab\bc\td\a\re\n")) TeletypeOutput(Byte(c));
  EXPECT_EQ(CellWord(0, 0), 0x1E65) << "the cell keeps its attribute";
  EXPECT_EQ(Lo(CellWord(0, 1)), 'c');
  EXPECT_EQ(Lo(CellWord(0, 7)), ' ');
  EXPECT_EQ(Lo(CellWord(0, 8)), 'd');
  EXPECT_EQ(console.beeps, 1);
  EXPECT_EQ(CallBios(0x10, 0x0300).dx, 0x0101);

  CallBios(0x10, 0x0200, 0, 0, 0x184F);  // bottom right: the next character wraps and scrolls
  // Writing 'z' at column 79 moves the cursor to column 0 of the next row, which forces a scroll.
  // The blank row takes its attribute from the cell at row 24, column 0, so 0x4F is put there
  // beforehand.
  PokeWord(Cell(24, 0), 0x4F20);
  PokeWord(Cell(5, 0), 0x0735);
  TeletypeOutput('z');
  EXPECT_EQ(Lo(CellWord(23, 79)), 'z');
  EXPECT_EQ(Lo(CellWord(4, 0)), '5');
  EXPECT_EQ(CellWord(24, 79), 0x4F20) << "the new row takes the attribute under the cursor";
  EXPECT_EQ(CallBios(0x10, 0x0300).dx, 0x1800);
}
}  // namespace
