// Find first and next with attribute masks and wildcards; free space and
// allocation information on fixed and removable drives.
#include <algorithm>
#include <filesystem>
#include <set>

#include "dos_fixture.h"
#include "platform/dos/drive_paths.h"

namespace {

// The long host name does not fit eight plus three characters, and no expected result below
// contains it.
struct FindTest : DosTest {
  void SetUp() override {
    Reset();
    for (const char* name : {"alpha.txt", "Beta.TXT", "gamma.dat", "delta", "long-host-name.text"}) MakeFile(name);
    std::filesystem::create_directories(root / "Sub");
    MakeFile("Sub/inner.txt");
    // The hidden and system attributes are given through DOS at creation, as MakeFile has no way
    // to set them. The handles are closed again before any search.
    Registers hidden = CallWithPath(0x3C00, "D:\\SECRET.TXT", 0x02);
    Registers system = CallWithPath(0x3C00, "D:\\KERNEL.SYS", 0x04);
    for (Word handle : {hidden.ax, system.ax}) {
      Registers close;
      close.ax = 0x3E00;
      close.bx = handle;
      Dos21(close);
    }
  }
  // Collects the names from find first (4Eh) and find next (4Fh). The search state lives in the
  // transfer area at 300h, so nothing may write there between calls. A set makes the host's
  // listing order irrelevant.
  std::set<std::string> Find(const std::string& pattern, Word mask) {
    Registers dta;
    dta.ax = 0x1A00;
    dta.ds = ScratchSegment;
    dta.dx = 0x300;
    Dos21(dta);
    std::set<std::string> names;
    Registers r = CallWithPath(0x4E00, pattern, mask);
    while (!r.carry()) {
      names.insert(ReadName());
      r.ax = 0x4F00;
      r = Dos21(r);
    }
    // The loop ends only on carry, so AX holds an error here: 18 after at least one hit, or the
    // reason the first call failed.
    lastError = r.ax;
    return names;
  }
  std::string ReadName() const {
    return std::string(reinterpret_cast<const char*>(HostAddress(Ptr(ScratchSegment, 0x300 + 0x1E))));
  }
  Word lastError = 0;
};

TEST_F(FindTest, WildcardsAndAttributeMasks) {
  using Names = std::set<std::string>;
  // Mask bits add entries to the ordinary files: 02h hidden, 04h system, 10h folders, so 16h asks
  // for these three. KERNEL.SYS is a system file, so mask 02h misses it. A pattern without an
  // extension matches only names without one, hence "*" finds just DELTA.
  struct Case {
    const char* pattern;
    Word mask;
    Names names;
  } cases[] = {
      {"D:\\*.TXT", 0x00, {"ALPHA.TXT", "BETA.TXT"}},
      {"D:\\*.TXT", 0x02, {"ALPHA.TXT", "BETA.TXT", "SECRET.TXT"}},
      {"D:\\*.*", 0x00, {"ALPHA.TXT", "BETA.TXT", "GAMMA.DAT", "DELTA"}},
      {"D:\\*.*", 0x16, {"ALPHA.TXT", "BETA.TXT", "GAMMA.DAT", "DELTA", "SECRET.TXT", "KERNEL.SYS", "SUB"}},
      {"D:\\?ETA.*", 0x00, {"BETA.TXT"}},
      {"D:\\*", 0x00, {"DELTA"}},
      {"d:\\delta", 0x3F, {"DELTA"}},
      {"D:\\SUB\\*.*", 0x10, {".", "..", "INNER.TXT"}},
      {"D:\\SUB", 0x00, {}},
      {"D:\\KERNEL.SYS", 0x02, {}},
      {"D:\\*.*", 0x08, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.pattern, c.mask), c.names) << c.pattern << " mask " << c.mask;
}

TEST_F(FindTest, EntryDetailsAndErrors) {
  MakeFile("sized.bin", std::string(1234, 'z'));
  // The checks that follow read the last hit's entry, which the failing find next leaves in place:
  // attribute at 15h, date at 18h with the years since 1980 in its top seven bits, size at 1Ah.
  ASSERT_EQ(Find("D:\\SIZED.BIN", 0), std::set<std::string>{"SIZED.BIN"});
  EXPECT_EQ(PeekWord(Ptr(ScratchSegment, 0x300 + 0x1A)), 1234);
  EXPECT_EQ(PeekByte(Ptr(ScratchSegment, 0x300 + 0x15)), 0x20);
  EXPECT_GE(PeekWord(Ptr(ScratchSegment, 0x300 + 0x18)) >> 9, 2020 - 1980);  // a date of these years
  EXPECT_EQ(lastError, 18);  // find next: no more files
  // With the folder present but nothing matching the error is 2; with the folder itself missing it
  // is 3.
  Find("D:\\NONE.*", 0);
  EXPECT_EQ(lastError, 2);
  Find("D:\\NOWHERE\\*.*", 0);
  EXPECT_EQ(lastError, 3);
}

// A search with no name (nothing after the drive or the last backslash) finds
// nothing, not even the entry of the directory it is made in.
TEST_F(FindTest, NoNameIsNotFoundInAnyDirectory) {
  // "" and "D:" search the current directory, so they are tried from the root and from a
  // subfolder. Mask 16h admits folders, which would let a directory's own entry show up.
  for (const char* directory : {"D:\\", "D:\\SUB"}) {
    ASSERT_FALSE(CallWithPath(0x3B00, directory).carry()) << directory;
    for (const char* pattern : {"", "D:", "D:\\SUB\\"}) {
      EXPECT_EQ(Find(pattern, 0x16), std::set<std::string>{}) << directory << " '" << pattern << "'";
      EXPECT_EQ(lastError, 2) << directory << " '" << pattern << "'";
    }
  }
}

// A: and D: share one host folder; they differ in that A: is removable, which shows in the media
// byte.
struct DiskTest : DosTest {
  void SetUp() override {
    DriveConfig floppy;
    floppy.letter = 'A';
    floppy.hostRoot = root.string();
    floppy.fixed = false;
    config.drives.push_back(floppy);
    Reset();
  }
};

TEST_F(DiskTest, FreeSpaceReportsAllThatSixteenBitsHold) {
  // Sectors are 512 bytes, so 4096-byte clusters give 8 per cluster and 40960 free bytes give 10
  // clusters. For 1 GiB that would be 262144 clusters; doubling the size three times to 64 sectors
  // gives 32768. At 32768 sectors the size stops growing and the count is capped at 65535. Partial
  // clusters are dropped: 1000 / 512 gives 1.
  struct Case {
    std::uint64_t freeBytes, clusterBytes;
    Word sectorsPerCluster, freeClusters;
  } cases[] = {
      {40960, 4096, 8, 10},
      {1ull << 30, 4096, 64, 32768},            // clusters grow until the count fits
      {100ull * 65536, 65536, 128, 100},        // 64 KiB clusters
      {65535ull * 65536, 65536, 128, 65535},
      {1ull << 50, 4096, 32768, 65535},         // more than the registers hold
      {1000, 512, 1, 1},
  };
  for (const Case& c : cases) {
    files.space = HostDiskSpace{c.freeBytes, c.clusterBytes};
    Registers r;
    r.ax = 0x3600;
    // Function 36h takes 0 for the current drive and 1 for A:, while functions 0Eh and 19h count
    // from 0 for A:.
    r.dx = 0;
    r = Dos21(r);
    EXPECT_EQ(r.ax, c.sectorsPerCluster) << c.freeBytes;
    EXPECT_EQ(r.bx, c.freeClusters) << c.freeBytes;
    EXPECT_EQ(r.cx, 512);
  }
}

TEST_F(DiskTest, FreeSpaceOfTheHostFolder) {
  Registers r;
  r.ax = 0x3600;
  r.dx = 4;  // D:
  r = Dos21(r);
  ASSERT_NE(r.ax, 0xFFFF);
  std::uint64_t reported = std::uint64_t(r.ax) * r.bx * r.cx;
  std::uint64_t available = std::filesystem::space(root).available;
  EXPECT_GT(reported, 0u);
  EXPECT_LE(reported, available + available / 10);  // other programs write meanwhile
  // The registers can express at most 65535 * 32768 * 512 bytes, about 1 TiB, so on a larger disk
  // half of that limit is the lower bound instead of half the free space.
  EXPECT_GE(reported, std::min<std::uint64_t>(available / 2, 65535ull * 32768 * 512 / 2));
}

TEST_F(DiskTest, InvalidDriveAndMediaDescriptors) {
  Registers invalid;
  invalid.ax = 0x3600;
  invalid.dx = 17;  // Q:
  EXPECT_EQ(Dos21(invalid).ax, 0xFFFF);

  struct Case {
    Byte drive;  // 0 for A:
    Byte media;
  } cases[] = {{3, 0xF8}, {0, 0xF0}};
  for (const Case& c : cases) {
    Registers select;
    select.ax = 0x0E00;
    select.dx = c.drive;
    EXPECT_GE(Dos21(select).al(), 5);
    Registers current;
    current.ax = 0x1900;
    EXPECT_EQ(Dos21(current).al(), c.drive);
    Registers info;
    info.ax = 0x1B00;
    info = Dos21(info);
    EXPECT_EQ(info.cx, 512);
    EXPECT_EQ(PeekByte(Ptr(info.ds, info.bx)), c.media) << int(c.drive);
  }
  // The loop above ended with A: selected, so 0 is the drive that has to survive the refused
  // selection.
  Registers unknown;
  unknown.ax = 0x0E00;
  unknown.dx = 16;  // Q: does not exist: the current drive stays
  Dos21(unknown);
  Registers current;
  current.ax = 0x1900;
  EXPECT_EQ(Dos21(current).al(), 0);
}

TEST_F(DiskTest, CurrentDirectoryPerDrive) {
  std::filesystem::create_directories(root / "Work" / "Deep");
  ASSERT_FALSE(CallWithPath(0x3B00, "D:\\work\\deep").carry());
  ASSERT_FALSE(CallWithPath(0x3B00, "A:\\WORK").carry());
  ExpectDosError(CallWithPath(0x3B00, "D:\\NOWHERE"), 3);
  // Drive 0 means the current drive, D:, so it agrees with drive 4. A: keeps its own directory
  // although it shares the host folder, and the failed change to NOWHERE leaves D: where it was.
  // The text has neither drive nor leading backslash.
  struct Case {
    Byte drive;
    const char* text;
  } cases[] = {{0, "WORK\\DEEP"}, {4, "WORK\\DEEP"}, {1, "WORK"}};
  for (const Case& c : cases) {
    Registers r;
    r.ax = 0x4700;
    r.dx = c.drive;
    r.ds = ScratchSegment;
    r.si = 0x500;
    r = Dos21(r);
    EXPECT_FALSE(r.carry());
    EXPECT_EQ(ReadAsciiz(Ptr(ScratchSegment, 0x500)), c.text) << int(c.drive);
  }
  Registers invalid;
  invalid.ax = 0x4700;
  invalid.dx = 17;
  ExpectDosError(Dos21(invalid), 15);
  ASSERT_FALSE(CallWithPath(0x3900, "D:\\WORK\\NEW").carry());
  EXPECT_TRUE(std::filesystem::is_directory(root / "Work" / "NEW"));
  ExpectDosError(CallWithPath(0x3A00, "D:\\WORK\\DEEP"), 16);  // the current directory
  EXPECT_FALSE(CallWithPath(0x3A00, "D:\\WORK\\NEW").carry());
}

}  // namespace
