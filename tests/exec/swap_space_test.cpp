// Swap space: EMS pages or a hidden swap file for the region, released again.
#include <filesystem>

#include "exec/resident_data.h"
#include "exec/swap_routines.h"
#include "exec/swap_space.h"
#include "exec_machine.h"
#include "platform/ems/ems_pages.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"

namespace {

// The end is exclusive: RegionEnd(1) describes a region of one byte. Going through a linear
// address lets a size such as 32769 carry into the segment.
FarPtr RegionEnd(LongWord bytes) { return FromLinear(Linear(SwapRegionStart()) + bytes); }

struct SwapSpaceTest : ExecMachine {
  std::filesystem::path SwapFile() const { return root / "D" / "zqswap1.$$$"; }
};

// An EMS page holds 16,384 bytes and a partly used page counts in full: 16384 bytes take one page,
// 16385 take two and 32769 take three. SwapBytes keeps the exact size, not the rounded one.
TEST_F(SwapSpaceTest, EmsPagesHoldTheRegionInWholePages) {
  config.ems.present = true;
  struct Case {
    LongWord bytes;
    Word pages;
  };
  for (Case c : {Case{1, 1}, Case{16384, 1}, Case{16385, 2}, Case{32769, 3}}) {
    Start();
    Word before = EmsFreePages();
    ASSERT_TRUE(PrepareSwapSpace(RegionEnd(c.bytes), "D:\\zqswap1.$$$")) << c.bytes;
    EXPECT_EQ(before - EmsFreePages(), c.pages) << c.bytes;
    EXPECT_EQ(SwapBytes, LongInt(c.bytes));
    EXPECT_EQ(EmsInUse, 1);
    EXPECT_EQ(SwapFileInUse, 0);
    EXPECT_EQ(EmsFrameSeg, 0xE000);
    // A file name was passed as well, but with EMS holding the region no file may be created.
    EXPECT_FALSE(std::filesystem::exists(SwapFile()));
    ReleaseSwapSpace();
    EXPECT_EQ(EmsFreePages(), before);
    EXPECT_EQ(EmsInUse, 0);
  }
}

TEST_F(SwapSpaceTest, EmsThatCannotServeFallsBackToTheSwapFile) {
  struct Case {
    const char* what;
    EmsConfig ems;
    Byte useEms;
  };
  EmsConfig noFrame;
  noFrame.hasPageFrame = false;
  // The region of 20,000 bytes used below needs two pages, so one free page is not enough.
  EmsConfig tooFew;
  tooFew.freePages = 1;
  EmsConfig absent;
  absent.present = false;
  for (const Case& c : {Case{"no page frame", noFrame, 1}, Case{"too few pages", tooFew, 1},
                        Case{"no driver", absent, 1}, Case{"not to be used", EmsConfig{}, 0}}) {
    config.ems = c.ems;
    Start();
    // This has to follow Start, which sets UseEms to 1.
    UseEms = c.useEms;
    Word before = EmsFreePages();
    ASSERT_TRUE(PrepareSwapSpace(RegionEnd(20000), "D:\\zqswap1.$$$")) << c.what;
    EXPECT_EQ(EmsFreePages(), before) << c.what;  // no pages left allocated
    EXPECT_EQ(EmsInUse, 0) << c.what;
    EXPECT_EQ(SwapFileInUse, 1) << c.what;
    EXPECT_TRUE(std::filesystem::exists(SwapFile())) << c.what;
    ReleaseSwapSpace();
    EXPECT_FALSE(std::filesystem::exists(SwapFile())) << c.what;
  }
}

TEST_F(SwapSpaceTest, SwapFileIsHiddenAndSystemAndNeedsMoreFreeSpaceThanTheRegion) {
  struct Case {
    std::uint64_t freeBytes;
    bool file;
  };
  // Free space equal to the region is refused: 16384 bytes free for 16384 bytes fails, while one
  // further cluster of 512 bytes is enough.
  for (Case c : {Case{16384, false}, Case{16384 + 512, true}, Case{0, false}}) {
    files.space = HostDiskSpace{c.freeBytes, 512};
    Start();
    EXPECT_EQ(PrepareSwapSpace(RegionEnd(16384), "D:\\zqswap1.$$$"), c.file) << c.freeBytes;
    EXPECT_EQ(std::filesystem::exists(SwapFile()), c.file) << c.freeBytes;
    if (c.file) {
      SearchRec found;
      // AnyFileAttr is needed here, since a search for normal files passes over hidden and system
      // entries.
      FindFirst("D:\\zqswap1.$$$", AnyFileAttr, found);
      EXPECT_EQ(DosError, 0);
      EXPECT_EQ(found.attr & (HiddenAttr | SysFileAttr), HiddenAttr | SysFileAttr);
      // The stored name carries its terminating NUL: 14 characters and the NUL make 15. The
      // explicit length keeps string_view from stopping before it.
      EXPECT_EQ(SwapFileName().View(), std::string_view("D:\\zqswap1.$$$\0", 15));
    }
    ReleaseSwapSpace();
    EXPECT_FALSE(std::filesystem::exists(SwapFile()));
  }
}

// With D: current, the free space checked and the file created are both D:'s. The first call is
// refused because 16384 bytes free do not exceed the region; it leaves nothing held, so the second
// can succeed without a release.
TEST_F(SwapSpaceTest, NameWithoutDriveGoesByTheCurrentDrive) {
  files.space = HostDiskSpace{16384, 512};
  Start();
  EXPECT_FALSE(PrepareSwapSpace(RegionEnd(16384), "zqswap1.$$$"));
  files.space = HostDiskSpace{65536, 512};
  EXPECT_TRUE(PrepareSwapSpace(RegionEnd(16384), "zqswap1.$$$"));
  EXPECT_TRUE(std::filesystem::exists(SwapFile()));
  ReleaseSwapSpace();
}

TEST_F(SwapSpaceTest, RefusesWhatItCannotOrNeedNotHold) {
  Start();
  EXPECT_FALSE(PrepareSwapSpace(SwapRegionStart(), "D:\\zqswap1.$$$"));  // an empty region
  // An end 16 bytes below the start gives a negative distance, which must not be taken for a huge
  // size.
  EXPECT_FALSE(PrepareSwapSpace(FromLinear(Linear(SwapRegionStart()) - 16), "D:\\zqswap1.$$$"));
  // The launcher passes an empty name when all swap names are taken, and the refusal makes it run
  // the program unswapped.
  EXPECT_FALSE(PrepareSwapSpace(RegionEnd(100), ""));
  EXPECT_FALSE(PrepareSwapSpace(RegionEnd(100), "Q:\\zqswap1.$$$"));  // no such drive
  EXPECT_FALSE(PrepareSwapSpace(RegionEnd(100), String(std::string(80, 'A'))));  // no room for the NUL
  EXPECT_EQ(SwapFileInUse, 0);
  EXPECT_EQ(EmsInUse, 0);

  ASSERT_TRUE(PrepareSwapSpace(RegionEnd(100), "D:\\zqswap1.$$$"));
  // The handle is kept to show that the refused second call leaves the first file open and its
  // size at 100, rather than 200.
  Word handle = SwapFileHandle;
  EXPECT_FALSE(PrepareSwapSpace(RegionEnd(200), "D:\\zqswap2.$$$"));  // already held
  EXPECT_EQ(SwapBytes, 100);
  EXPECT_EQ(SwapFileHandle, handle);
  EXPECT_FALSE(std::filesystem::exists(root / "D" / "zqswap2.$$$"));
  ReleaseSwapSpace();
  ReleaseSwapSpace();  // nothing held: nothing to do
  EXPECT_FALSE(std::filesystem::exists(SwapFile()));
}

TEST_F(SwapSpaceTest, SwapFileNeverReplacesAFileThatExists) {
  Start();
  MakeFile("D/zqswap1.$$$", "another viewer's");
  MakeFile("D/zqswap2.$$$", "left behind");
  ASSERT_TRUE(PrepareSwapSpace(RegionEnd(100), "D:\\zqswap1.$$$"));
  // The name passed in is only where the search starts: digits 1 and 2 are taken, so the file gets
  // 3. The release must then delete that name and not the one requested.
  EXPECT_EQ(SwapFileName().View(), std::string_view("D:\\zqswap3.$$$\0", 15));
  EXPECT_TRUE(std::filesystem::exists(root / "D" / "zqswap3.$$$"));
  ReleaseSwapSpace();
  EXPECT_FALSE(std::filesystem::exists(root / "D" / "zqswap3.$$$"));
  // Still the 16 bytes of "another viewer's": the file was neither truncated nor deleted.
  EXPECT_EQ(std::filesystem::file_size(SwapFile()), 16u);

  // Digit 9 is the last one, so with that name taken there is nothing left to step to. Nothing is
  // held at this point, so the refusal comes from the name alone.
  MakeFile("D/zqswap9.$$$", "taken");
  EXPECT_FALSE(PrepareSwapSpace(RegionEnd(100), "D:\\zqswap9.$$$"));
  EXPECT_EQ(std::filesystem::file_size(root / "D" / "zqswap9.$$$"), 5u);
}

TEST_F(SwapSpaceTest, ExitProcedureReleasesWhatIsHeldAndKeepsTheChain) {
  Start();
  static int earlierRuns = 0;
  earlierRuns = 0;
  // Set before SwapUnitInit runs again, so that the unit saves this procedure as the next in the
  // chain and installs its own in front.
  ExitProc = [] { ++earlierRuns; };
  SwapUnitInit();
  ASSERT_TRUE(PrepareSwapSpace(RegionEnd(100), "D:\\zqswap1.$$$"));
  // Halt ends the simulated process by throwing ProcessExit, which lets the test look at the state
  // after the exit procedures have run.
  EXPECT_THROW(Halt(0), ProcessExit);
  EXPECT_EQ(earlierRuns, 1);
  EXPECT_EQ(SwapFileInUse, 0);
  EXPECT_FALSE(std::filesystem::exists(SwapFile()));
}

TEST_F(SwapSpaceTest, RoutinesReportTheDrivesAndDistances) {
  AddDrive('A', false);
  files.space = HostDiskSpace{std::uint64_t(8) << 30, 65536};
  Start();
  EXPECT_EQ(CurrentDriveLetter(), 'D');
  // Drives are numbered from A: as 1, so 4 is D:, 0 the current drive and 17 the absent Q:, which
  // gives -1.
  EXPECT_EQ(DiskFreeBytes(4), std::int64_t(8) << 30);  // beyond 32 bits, 64 KiB clusters
  EXPECT_EQ(DiskFreeBytes(0), std::int64_t(8) << 30);
  EXPECT_EQ(DiskFreeBytes(17), -1);
  // Segments count 16 bytes each: 0x10020 - 0x10005 = 0x1B. The next line shows that the result is
  // signed, negative when the first pointer is the lower one.
  EXPECT_EQ(PointerDistance(Ptr(0x1001, 0x0010), Ptr(0x1000, 0x0005)), 0x1B);
  EXPECT_EQ(PointerDistance(Ptr(0x1000, 0), Ptr(0x2000, 0)), -0x10000);
}

}  // namespace
