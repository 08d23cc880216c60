// Function 29h's parse into a file control block, and the character devices.
#include "dos_fixture.h"

namespace {

struct FcbTest : DosTest {
  void SetUp() override { Reset(); }
};

TEST_F(FcbTest, ParseFileNameIntoFcb) {
  struct Case {
    const char* text;
    Byte options;
    Byte result;
    const char* fcb;  // drive digit, then the eleven name bytes
    Word consumed;
  } cases[] = {
      {"", 0x01, 0, "0           ", 0},
      {" readme.txt rest", 0x01, 0, "0README  TXT", 11},
      {";  a.b", 0x01, 0, "0A       B  ", 6},
      {";a.b", 0x00, 0, "0           ", 0},  // without the option the separator ends the parse
      {"d:file", 0x01, 0, "4FILE       ", 6},
      {"q:file", 0x01, 0xFF, "qFILE       ", 6},  // no drive Q: (drive byte 17)
      {"*.t?t", 0x01, 1, "0????????T?T", 5},
      {"q:*.t", 0x01, 0xFF, "q????????T  ", 5},  // the invalid drive outweighs the wildcard
      {"verylongname.text", 0x01, 0, "0VERYLONGTEX", 17},
      {"name.ext/sw", 0x01, 0, "0NAME    EXT", 8},
  };
  for (const Case& c : cases) {
    FarPtr text = PutString(c.text);
    Byte* fcb = HostAddress(Ptr(ScratchSegment, 0x200));
    std::fill(fcb, fcb + 16, Byte('#'));
    Registers r;
    r.ax = Word(0x2900 | c.options);
    r.ds = text.segment;
    r.si = text.offset;
    r.es = ScratchSegment;
    r.di = 0x200;
    r = Dos21(r);
    EXPECT_EQ(r.al(), c.result) << c.text;
    EXPECT_EQ(r.si, text.offset + c.consumed) << c.text;
    std::string expected = c.fcb;
    Byte drive = expected[0] == 'q' ? 17 : Byte(expected[0] - '0');
    EXPECT_EQ(fcb[0], drive) << c.text;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(fcb + 1), 11), expected.substr(1)) << c.text;
  }
}

struct DevicesTest : DosTest {
  void SetUp() override { Reset(); }
};

TEST_F(DevicesTest, PrinterStopsAtEndOfFileUnlessRaw) {
  Registers opened = CallWithPath(0x3D01, "LPT1");
  ASSERT_FALSE(opened.carry());
  Word handle = opened.ax;
  // Bit 80h marks a device and bit 20h raw mode, so 80h under the mask A0h means cooked.
  EXPECT_EQ(CallWithHandle(0x4400, handle).dx & 0xA0, 0x80);  // a device, cooked
  // The literal is split because \x1A followed by c and d would be read as one longer hex escape.
  // Cooked output ends before 1Ah, so 2 of the 5 bytes are taken.
  Registers cooked = WriteToHandle(handle, std::string("ab\x1A" "cd", 5));
  EXPECT_EQ(cooked.ax, 2);
  EXPECT_EQ(printer.printed, "ab");
  ASSERT_FALSE(CallWithHandle(0x4401, handle, 0, 0x00A0).carry());
  EXPECT_EQ(CallWithHandle(0x4400, handle).dx & 0xA0, 0xA0);
  Registers raw = WriteToHandle(handle, std::string("\x1B" "E\x1A\x0C", 4));
  EXPECT_EQ(raw.ax, 4);
  EXPECT_EQ(printer.printed, std::string("ab\x1B" "E\x1A\x0C", 6));
  // DH must be zero when device information is set; 01A0h has 1 there and gets error 13, invalid
  // data.
  ExpectDosError(CallWithHandle(0x4401, handle, 0, 0x01A0), 13);
}

TEST_F(DevicesTest, DeviceNamesInAnyFolderAndStandardHandles) {
  // Creates the folder Sub for the second name, which must reach the device despite its folder,
  // lower case and extension.
  MakeFile("Sub/other");
  for (const char* name : {"NUL", "D:\\SUB\\nul.txt", "PRN", "CON"}) {
    Registers opened = CallWithPath(0x3D02, name);
    EXPECT_FALSE(opened.carry()) << name;
    EXPECT_EQ(CallWithHandle(0x4400, opened.ax).dx & 0x80, 0x80) << name;
  }
  ExpectDosError(CallWithPath(0x3D02, "D:\\NOWHERE\\NUL"), 3);  // the folder must exist
  MakeFile("plain.txt");
  Registers file = CallWithPath(0x3D00, "D:\\PLAIN.TXT");
  // Here drives count from A as 0, so D: is 3, whereas a file control block has 4 for it.
  EXPECT_EQ(CallWithHandle(0x4400, file.ax).dx, 3);  // drive D:, not a device
  ExpectDosError(CallWithHandle(0x4401, file.ax, 0, 0x20), 1);
  EXPECT_EQ(CallWithHandle(0x4400, 1).dx & 0x83, 0x83);  // standard output is the console
  ExpectDosError(CallWithHandle(0x4400, 15), 6);
}

TEST_F(DevicesTest, ConsoleWritesGoThroughTheBiosTeletype) {
  Registers written = WriteToHandle(1, "Hi!");
  EXPECT_EQ(written.ax, 3);
  const Byte* screen = HostAddress(Ptr(ColourVideoSegment, 0));
  // Text memory alternates character and attribute bytes, so the first three characters are at 0,
  // 2 and 4.
  EXPECT_EQ(std::string({char(screen[0]), char(screen[2]), char(screen[4])}), "Hi!");
}

TEST_F(DevicesTest, ExpandedMemoryDeviceOnlyWhileTheDriverIsPresent) {
  Registers present = CallWithPath(0x3D02, "EMMXXXX0");
  EXPECT_FALSE(present.carry());
  config.ems.present = false;
  Reset();
  // Without the driver the name is looked up as an ordinary file, which does not exist.
  ExpectDosError(CallWithPath(0x3D02, "EMMXXXX0"), 2);
}

// The serial ports and the further parallel ports are DOS devices in any folder
// and with any extension, with nothing behind them: they open, and a write fails.
TEST_F(DevicesTest, PortsWithNothingBehindThemFailTheirWrites) {
  MakeFile("Sub/other");
  for (const char* name : {"COM1", "com2", "COM3.TXT", "D:\\SUB\\COM4", "AUX", "LPT2", "lpt3.prn"}) {
    for (Word ax : {Word(0x3D02), Word(0x3C00)}) {
      Registers opened = CallWithPath(ax, name);
      ASSERT_FALSE(opened.carry()) << name;
      EXPECT_EQ(CallWithHandle(0x4400, opened.ax).dx & 0x80, 0x80) << name;
      ExpectDosError(WriteToHandle(opened.ax, "lost"), 29);
      EXPECT_FALSE(CallWithHandle(0x3E00, opened.ax).carry()) << name;
    }
  }
  EXPECT_EQ(EntriesBelowRoot(), 2u);  // no host file of these names
  EXPECT_TRUE(printer.printed.empty());
}

}  // namespace
