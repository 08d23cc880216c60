// Text files over DOS handles and their status codes.
#include <filesystem>
#include <string>

#include "platform/machine/interrupts.h"
#include "platform/runtime/runtime.h"
#include "runtime_fixture.h"

using TextFileTest = RuntimeTest;

TEST_F(TextFileTest, WritesThroughTheBufferAndClose) {
  Start();
  TextFile f;
  Byte small[16];
  Assign(f, "D:\\OUT.TXT");
  Rewrite(f);
  // The small buffer is set before the first write, so all the output passes through it.
  SetTextBuf(f, small, sizeof small);
  WriteString(f, "Page");
  WriteNumber(f, 42, 5);
  WriteChar(f, '!');
  WriteLine(f);
  std::string long_text(300, 'x');
  // The text before this is 4 + 5 + 1 + 2 = 12 bytes: "Page", the number in its width, "!" and CR
  // LF.
  WriteString(f, long_text);
  // 312 bytes through a 16-byte buffer: 19 full buffers written, 8 bytes waiting.
  EXPECT_EQ(ReadFile("OUT.TXT").size(), 304u);
  // Close writes the last 8 bytes, which were still in the buffer.
  Close(f);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(ReadFile("OUT.TXT"), "Page   42!\r\n" + long_text);
}

TEST_F(TextFileTest, StatusCodes) {
  struct Case {
    const char* name;
    void (*operation)(TextFile&);
    Integer status;
  };
  // Codes 2 and 3 are DOS's own, file and path not found. 103 and 105 come from the run time: file
  // not open, and not open for output. Assign only names the file, so a write or close straight
  // after it is 103.
  const Case cases[] = {
      {"create in a missing folder", [](TextFile& f) { Assign(f, "D:\\NONE\\OUT.TXT"); Rewrite(f); }, 3},
      {"open a missing file", [](TextFile& f) { Assign(f, "D:\\MISSING.TXT"); Reset(f); }, 2},
      {"erase a missing file", [](TextFile& f) { Assign(f, "D:\\MISSING.TXT"); Erase(f); }, 2},
      {"write to a closed file", [](TextFile& f) { Assign(f, "D:\\OUT.TXT"); WriteChar(f, 'x'); }, 103},
      {"write to a file open for reading", [](TextFile& f) { Assign(f, "D:\\IN.TXT"); Reset(f); WriteChar(f, 'x'); }, 105},
      {"close a closed file", [](TextFile& f) { Assign(f, "D:\\OUT.TXT"); Close(f); }, 103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh process and an empty drive, so no status or file is left from the one
    // before.
    Start();
    MakeFile("IN.TXT");
    TextFile f;
    c.operation(f);
    EXPECT_EQ(IOResult(), c.status);
    EXPECT_EQ(IOResult(), 0) << "reading the status resets it";
  }
}

TEST_F(TextFileTest, NothingIsDoneWhileAFailureIsPending) {
  Start();
  MakeFile("KEEP.TXT", "kept");
  TextFile bad, good;
  Assign(bad, "D:\\NONE\\OUT.TXT");
  // Fails with 3. The status is not read until further down, so the Rewrite and the Erase in
  // between must leave the disk alone.
  Rewrite(bad);
  Assign(good, "D:\\NEW.TXT");
  Rewrite(good);
  EXPECT_FALSE(std::filesystem::exists(root / "NEW.TXT"));
  TextFile keep;
  Assign(keep, "D:\\KEEP.TXT");
  Erase(keep);
  EXPECT_TRUE(std::filesystem::exists(root / "KEEP.TXT"));
  EXPECT_EQ(IOResult(), 3) << "the first failure's code stays";

  // Reading the status lifted the block. Assign had worked even while the failure was pending, so
  // the same variables need no second one.
  Rewrite(good);
  WriteString(good, "now");
  Close(good);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(ReadFile("NEW.TXT"), "now");
  Erase(keep);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_FALSE(std::filesystem::exists(root / "KEEP.TXT"));
}

// Writing and closing wait too: the file open for output keeps what it had,
// stays open, and the first failure's code stays the status.
TEST_F(TextFileTest, WritingAndClosingWaitWhileAFailureIsPending) {
  struct Case {
    const char* name;
    void (*operation)(TextFile&);
  };
  const Case cases[] = {
      {"Write", [](TextFile& f) { WriteString(f, "more"); }},
      {"WriteLn", [](TextFile& f) { WriteLine(f); }},
      {"Close", [](TextFile& f) { Close(f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    TextFile out, missing;
    Assign(out, "D:\\OUT.TXT");
    Rewrite(out);
    WriteString(out, "kept");
    // The failure is raised on another file, so "out" itself is in order when the operation is
    // tried.
    Assign(missing, "D:\\MISSING.TXT");
    Reset(missing);
    c.operation(out);
    // The code is that of the failed Reset; the skipped operation adds none of its own.
    EXPECT_EQ(IOResult(), 2);
    // Had the Close case gone through earlier, this one would give 103. It also writes out "kept",
    // showing that the skipped calls left the buffer as it was.
    Close(out);
    EXPECT_EQ(IOResult(), 0) << "the file was still open";
    EXPECT_EQ(ReadFile("OUT.TXT"), "kept");
  }
}

// The close itself can fail: here its handle was closed behind the file's back.
TEST_F(TextFileTest, AFailedCloseIsTheStatus) {
  Start();
  TextFile f;
  Assign(f, "D:\\OUT.TXT");
  Rewrite(f);
  ASSERT_EQ(IOResult(), 0);
  Registers regs;
  // AH=3Eh closes the handle in BX directly through DOS, so the file variable still counts itself
  // as open.
  regs.ax = 0x3E00;
  regs.bx = f.handle;
  MsDos(regs);
  ASSERT_FALSE(regs.carry());
  Close(f);
  // DOS error 6, invalid handle. Nothing was written to the file, so the code can only come from
  // the close and not from emptying the buffer.
  EXPECT_EQ(IOResult(), 6);
}

TEST_F(TextFileTest, ANewBufferTakesOverOnlyAfterTheOldOnesBytesAreWritten) {
  Start();
  TextFile f;
  Byte bigger[256];
  Assign(f, "D:\\OUT.TXT");
  Rewrite(f);
  WriteString(f, "waiting ");
  // The 8 bytes of "waiting " sit in the old buffer. They must be written before the switch, or
  // they would be lost or come out of order.
  SetTextBuf(f, bigger, sizeof bigger);
  WriteString(f, "then the rest");
  Close(f);
  EXPECT_EQ(IOResult(), 0);
  EXPECT_EQ(ReadFile("OUT.TXT"), "waiting then the rest");
}

// /dev/full is a character device: every write call reaches it at once and
// DOS takes none of the bytes.
TEST_F(TextFileTest, WriteToAFullDeviceFails) {
  MachineConfig config;
  config.drives.push_back(DriveConfig{'E', "/dev", true, "\\", {}});
  Start(config);
  TextFile f;
  Assign(f, "E:\\FULL");
  Rewrite(f);
  ASSERT_EQ(IOResult(), 0);
  EXPECT_TRUE(f.device);
  WriteString(f, "abc");
  // The bytes are dropped although the write failed, so a later write or close does not send them
  // again.
  EXPECT_EQ(f.bufferUsed, 0);
  EXPECT_EQ(IOResult(), 101) << "DOS wrote fewer bytes than asked: disk write error";
}
