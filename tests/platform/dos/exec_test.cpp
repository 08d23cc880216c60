// Load and execute: the parameter block read from emulated memory, the child's
// memory, the host program's arguments and environment, and the load errors.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "dos_fixture.h"
#include "host/pty_processes.h"
#include "platform/process/process.h"

namespace {

// Drive R: stands for the host's root folder, so R:\BIN\TRUE reaches /bin/true. SetUp only fills
// config: a test may still change it and must then call Start, which applies it.
struct ExecTest : DosTest {
  void SetUp() override {
    DriveConfig hostRoot;
    hostRoot.letter = 'R';
    hostRoot.hostRoot = "/";
    config.drives.push_back(hostRoot);
    config.environment = {"PATH=D:\\BIN;R:\\USR\\BIN;D:\\GONE", "LANG=C"};
    std::filesystem::create_directories(root / "Bin");
  }
  // Reset comes first because it rebuilds the machine from config; CreateProcess then gives the
  // launcher the program prefix that PrefixSegment names and Exec and Resize rely on.
  void Start() {
    Reset();
    CreateProcess({});
  }
  // 4B00h with the program at DS:DX and the tail in a parameter block at ES:BX.
  Registers Exec(const std::string& program, const std::string& tail, Word environment = 0) {
    // Scratch layout: path at 0, parameter block at 100h, tail at 180h, the two file control
    // blocks at 1C0h and 1D0h. A tail of more than 62 characters would run into the first of
    // these, as its count byte and closing 0Dh need room too.
    PutString(program, 0);
    FarPtr tailAt = Ptr(ScratchSegment, 0x180);
    PokeByte(tailAt, Byte(tail.size()));
    for (std::size_t i = 0; i < tail.size(); ++i) PokeByte(Offset(tailAt, Word(1 + i)), Byte(tail[i]));
    PokeByte(Offset(tailAt, Word(1 + tail.size())), 0x0D);
    for (Word i = 0; i < 16; ++i) {
      PokeByte(Ptr(ScratchSegment, Word(0x1C0 + i)), Byte(0x60 + i));
      PokeByte(Ptr(ScratchSegment, Word(0x1D0 + i)), Byte(0x70 + i));
    }
    // The block holds the environment segment at 0, then far pointers to the tail at 2 and to the
    // file control blocks at 6 and 10. With environment 0 the child is given the launcher's
    // environment.
    FarPtr block = Ptr(ScratchSegment, 0x100);
    PokeWord(block, environment);
    PokeFar(Offset(block, 2), tailAt);
    PokeFar(Offset(block, 6), Ptr(ScratchSegment, 0x1C0));
    PokeFar(Offset(block, 10), Ptr(ScratchSegment, 0x1D0));
    Registers r;
    r.ax = 0x4B00;
    r.ds = ScratchSegment;
    r.dx = 0;
    r.es = ScratchSegment;
    r.bx = 0x100;
    return Dos21(r);
  }
  static Registers Resize(Word paragraphs) {
    Registers r;
    r.ax = 0x4A00;
    r.es = PrefixSegment();
    r.bx = paragraphs;
    return Dos21(r);
  }
  // A block's header is the paragraph just below it: the word at 1 names the owner, the word at 3
  // gives the size in paragraphs.
  Word ViewerParagraphs() const { return PeekWord(Ptr(Word(PrefixSegment() - 1), 3)); }
};

TEST_F(ExecTest, ChildGetsTheParameterBlockAndTheLargestFreeBlockOverwritten) {
  Start();
  Word viewerSize = ViewerParagraphs();
  // Shrinking to 135 paragraphs (2160 bytes) frees the rest. The free block's header then lies at
  // prefix + 135, so the child's prefix comes at prefix + 136.
  ASSERT_FALSE(Resize(135).carry());
  Word childSegment = Word(PrefixSegment() + 136);
  std::vector<Byte> resident(HostAddress(Ptr(PrefixSegment(), 0)), HostAddress(Ptr(PrefixSegment(), 2160)));
  std::size_t unchanged = 0, childBytes = 0;
  // These checks have to run while the child does, since its block is freed afterwards. The later
  // check on childBytes also fails if this was never called.
  processes.during = [&] {
    EXPECT_EQ(PeekWord(Ptr(Word(childSegment - 1), 1)), childSegment);  // owns its block
    EXPECT_EQ(PeekWord(Ptr(childSegment, 0x2C)), PeekWord(Ptr(PrefixSegment(), 0x2C)));
    // The count byte covers the 23 characters of the tail without the closing 0Dh. The second
    // control block starts at 6Ch, so 6Fh holds its fourth byte, 70h + 3.
    EXPECT_EQ(PeekByte(Ptr(childSegment, 0x80)), 23);
    EXPECT_EQ(PeekByte(Ptr(childSegment, 0x5C)), 0x60);
    EXPECT_EQ(PeekByte(Ptr(childSegment, 0x6F)), 0x73);
    Word paragraphs = PeekWord(Ptr(Word(childSegment - 1), 3));
    // Counting starts 16 paragraphs in, past the child's 256-byte prefix. The linear address needs
    // more than 16 bits, hence LongWord.
    for (LongWord at = LongWord(childSegment + 16) * 16; at < LongWord(childSegment + paragraphs) * 16; ++at) {
      ++childBytes;
      if (*HostAddress(FromLinear(at)) == 0) ++unchanged;  // the free memory was all zeros
    }
  };
  processes.result = ChildRun{0, 3};
  Registers r = Exec("r:\\bin\\TRUE", " one \"two words\"  three");
  EXPECT_FALSE(r.carry());
  EXPECT_EQ(processes.runs, 1);
  // Both sides are made canonical because /bin may be a link to /usr/bin on the host.
  EXPECT_EQ(std::filesystem::canonical(processes.hostPath), std::filesystem::canonical("/bin/true"));
  EXPECT_EQ(processes.args, (std::vector<std::string>{"one", "two words", "three"}));
  // D:\BIN becomes the host folder in its own spelling, R:\USR\BIN becomes /usr/bin, D:\GONE drops
  // out because no such folder exists, and the semicolons turn into colons. LANG passes unchanged.
  std::string path = "PATH=" + (root / "Bin").string() + ":/usr/bin";
  EXPECT_EQ(processes.environment, (std::vector<std::string>{path, "LANG=C"}));
  EXPECT_GT(childBytes, 500000u);
  // Fewer than one byte in a hundred may still be zero, which leaves room for zeros among the
  // bytes written over the memory.
  EXPECT_LT(unchanged, childBytes / 100);
  EXPECT_TRUE(std::equal(resident.begin(), resident.end(), HostAddress(Ptr(PrefixSegment(), 0))));

  Registers code;
  code.ax = 0x4D00;
  EXPECT_EQ(Dos21(code).ax, 3);  // the child's own exit code
  EXPECT_FALSE(Resize(viewerSize).carry());  // its block was freed
}

TEST_F(ExecTest, ChildThatStaysResidentKeepsTheViewerFromGrowingBack) {
  config.childStaysResident = true;
  Start();
  Word viewerSize = ViewerParagraphs();
  ASSERT_FALSE(Resize(135).carry());
  ASSERT_FALSE(Exec("R:\\BIN\\TRUE", "").carry());
  // The resident child's block still follows the launcher's and still names itself as owner, so
  // growing back fails with error 8.
  Word above = Word(PrefixSegment() + 136);
  EXPECT_EQ(PeekWord(Ptr(Word(above - 1), 1)), above);
  ExpectDosError(Resize(viewerSize), 8);
}

// Back from the child, the launcher is the current process again: memory it
// asks for is its own, not the child's freed block's.
TEST_F(ExecTest, TheLauncherIsTheCurrentProcessAgainAfterTheChild) {
  Start();
  ASSERT_FALSE(Resize(135).carry());
  ASSERT_FALSE(Exec("R:\\BIN\\TRUE", "").carry());
  Registers allocated;
  allocated.ax = 0x4800;
  allocated.bx = 0x10;
  allocated = Dos21(allocated);
  ASSERT_FALSE(allocated.carry());
  EXPECT_EQ(PeekWord(Ptr(Word(allocated.ax - 1), 1)), PrefixSegment());
}

// Asking for FFFFh paragraphs cannot succeed, and the failed call returns the largest free block
// in BX. A child needing exactly that many runs; one paragraph more gives error 8 and the host
// program is not started.
TEST_F(ExecTest, AChildThatNeedsAllTheFreeMemoryRuns) {
  Start();
  Registers probe;
  probe.ax = 0x4800;
  probe.bx = 0xFFFF;
  Word freeParagraphs = Dos21(probe).bx;
  struct Case {
    Word needed;
    bool runs;
  } cases[] = {{freeParagraphs, true}, {Word(freeParagraphs + 1), false}};
  for (const Case& c : cases) {
    config.childParagraphs = c.needed;
    // Starting again applies childParagraphs and restores the memory layout that was probed. The
    // run counter belongs to the fixture, so it is cleared by hand.
    Start();
    processes.runs = 0;
    Registers r = Exec("R:\\BIN\\TRUE", "");
    SCOPED_TRACE(testing::Message() << c.needed << " paragraphs needed, " << freeParagraphs << " free");
    EXPECT_EQ(r.carry(), !c.runs);
    if (!c.runs) {
      EXPECT_EQ(r.ax, 8);
    }
    EXPECT_EQ(processes.runs, c.runs ? 1 : 0);
  }
}

TEST_F(ExecTest, LoadErrors) {
  Start();
  PtyProcesses host(PtyProcesses::NoUserInput);
  InstallHost(HostServices{nullptr, nullptr, &files, &host, &printer});
  std::filesystem::create_directories(root / "Folder");
  ::chmod(MakeFile("PLAIN.TXT", "text").c_str(), 0644);
  ::chmod(MakeFile("GARBAGE.EXE", std::string(64, '\x01')).c_str(), 0755);
  // Error 2 is a missing program in an existing folder, 3 a missing folder, 5 a folder or a file
  // without execute permission, 11 an executable file whose contents the host cannot run.
  struct Case {
    const char* program;
    Word error;
  } cases[] = {
      {"R:\\BIN\\NO-SUCH-PROGRAM", 2},
      {"D:\\NOWHERE\\PROG.EXE", 3},
      {"D:\\FOLDER", 5},
      {"D:\\PLAIN.TXT", 5},
      {"D:\\GARBAGE.EXE", 11},
  };
  for (const Case& c : cases) {
    Registers r = Exec(c.program, "");
    EXPECT_TRUE(r.carry()) << c.program;
    EXPECT_EQ(r.ax, c.error) << c.program;
  }
  // A program that runs and exits with 1 is no load error: carry stays clear and the code comes
  // from function 4Dh.
  Registers ran = Exec("R:\\BIN\\FALSE", "");
  EXPECT_FALSE(ran.carry());
  Registers code;
  code.ax = 0x4D00;
  EXPECT_EQ(Dos21(code).al(), 1);

  config.childParagraphs = 0x9F00;  // more than is free beside the viewer's block
  Start();
  ExpectDosError(Exec("R:\\BIN\\TRUE", ""), 8);
}

}  // namespace
