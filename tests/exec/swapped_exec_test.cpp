// The swapped run: the region out and back byte for byte, the child's memory,
// stack and arguments, and the exits when the viewer cannot come back.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "exec/resident_data.h"
#include "exec/swap_space.h"
#include "exec/swapped_exec.h"
#include "exec_machine.h"
#include "platform/ems/ems_pages.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"

namespace {

// Copies the region, so that it can be compared after the child has overwritten the memory.
std::vector<Byte> RegionBytes(LongWord bytes) {
  const Byte* start = HostAddress(SwapRegionStart());
  return std::vector<Byte>(start, start + bytes);
}

// Interrupt 21h watched: each call's AX and BX are noted, and a call that
// Answer takes is not passed on to DOS.
struct DosCall {
  Word ax, bx;
};
std::vector<DosCall> DosCalls;
std::function<bool(Registers&)> Answer;
FarPtr DosVector, WatchVector;

void WatchDosCall(Registers& regs) {
  DosCalls.push_back({regs.ax, regs.bx});
  if (Answer && Answer(regs)) return;
  SetIntVec(0x21, DosVector);
  MsDos(regs);
  SetIntVec(0x21, WatchVector);
}

// Until the next machine reset.
void WatchDos(std::function<bool(Registers&)> answer = nullptr) {
  DosCalls.clear();
  Answer = std::move(answer);
  DosVector = GetIntVec(0x21);
  InstallBiosHandler(0x21, WatchDosCall);
  WatchVector = GetIntVec(0x21);
}

std::vector<Byte> Functions(const std::vector<DosCall>& calls) {
  std::vector<Byte> functions;
  for (const DosCall& call : calls) functions.push_back(Hi(call.ax));
  return functions;
}

struct SwappedExecTest : ExecMachine {
  std::filesystem::path SwapFile() const { return root / "D" / "zqswap1.$$$"; }
  void MakeChild() { MakeFile("D/CHILD.COM"); }
  // Swap space for a region of bytes, prepared as the launcher would.
  // The region never ends below the top of the heap, which the tests' regions
  // cover: the swap unit's data lies in it.
  void Prepare(LongWord bytes) {
    Start();
    // The sizes in these tests build on this: 32,768 bytes reach exactly to the top of the heap,
    // and larger regions go beyond it.
    ASSERT_EQ(PointerDistance(HeapPtr(), SwapRegionStart()), LongInt(ViewerRegionBytes));
    MakeChild();
    ASSERT_TRUE(PrepareSwapSpace(FromLinear(Linear(SwapRegionStart()) + bytes), "D:\\zqswap1.$$$"));
  }
  // Puts both strings into the PC's memory and runs the swapped exec on them. They lie 0x100 bytes
  // apart, room for a length byte and 255 characters, so a long path cannot run into the tail.
  Word Run(const std::string& path = "D:\\CHILD.COM", const std::string& tail = "") {
    String& p = StringInMemory(0, path);
    String& t = StringInMemory(0x100, tail);
    return ExecWithSwap(p, t);
  }
  // The memory control block lies one paragraph below the PSP and holds the size of the block, in
  // paragraphs, at offset 3.
  Word ViewerBlockParagraphs() const { return PeekWord(Ptr(Word(PrefixSegment() - 1), 3)); }
};

TEST_F(SwappedExecTest, SwapFileMovesTheRegionIn32KiBChunksAndBringsItBackWhole) {
  struct Case {
    LongWord bytes;
    std::vector<std::size_t> chunks;
  };
  for (const Case& c : {Case{32768, {32768}}, Case{32769, {32768, 1}}, Case{40000, {32768, 7232}}}) {
    // The recorder lives as long as the test, so its count is cleared for each round.
    processes.runs = 0;
    Prepare(c.bytes);
    std::vector<Byte> before = RegionBytes(c.bytes);
    Word blockBefore = ViewerBlockParagraphs();
    // Cleared after the preparation, so the lists hold the transfers of the run alone.
    files.writes.clear();
    files.reads.clear();
    bool regionOverwritten = false;
    processes.during = [&] {
      // While the child runs the viewer's block is shrunk to its resident part, 135 paragraphs or
      // 2,160 bytes; the rest is free for the child.
      EXPECT_EQ(ViewerBlockParagraphs(), 135);
      EXPECT_EQ(std::filesystem::file_size(SwapFile()), c.bytes);  // the size is on the disk
      // Shows that the memory was really used in between; otherwise the comparison after the run
      // would pass even if nothing had been brought back.
      regionOverwritten = RegionBytes(c.bytes) != before;
    };
    EXPECT_EQ(Run(), 0) << c.bytes;
    EXPECT_EQ(processes.runs, 1);
    EXPECT_TRUE(regionOverwritten) << c.bytes;
    EXPECT_EQ(files.writes, c.chunks) << c.bytes;
    EXPECT_EQ(files.reads, c.chunks) << c.bytes;
    EXPECT_EQ(ResidentSwapData().SwapMedium, 0);
    EXPECT_TRUE(RegionBytes(c.bytes) == before) << c.bytes;
    EXPECT_EQ(ViewerBlockParagraphs(), blockBefore);
    EXPECT_EQ(SwapFileInUse, 1);  // open until the release
    ReleaseSwapSpace();
    EXPECT_FALSE(std::filesystem::exists(SwapFile()));
  }
}

// After the last write a duplicate of the handle is closed, which records the
// size on the disk; the swap file itself stays open for the read back.
TEST_F(SwappedExecTest, SwapFileIsCommittedThroughAClosedDuplicate) {
  Prepare(40000);
  Word handle = SwapFileHandle;
  WatchDos();
  std::vector<DosCall> beforeChild;
  processes.during = [&] { beforeChild = DosCalls; };
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Functions(beforeChild), (std::vector<Byte>{0x42, 0x40, 0x40, 0x45, 0x3E, 0x4A, 0x29, 0x29, 0x4B}));
  EXPECT_EQ(beforeChild[3].bx, handle);
  EXPECT_NE(beforeChild[4].bx, handle);  // the duplicate 45h gave
  EXPECT_EQ(files.reads, (std::vector<std::size_t>{32768, 7232}));
  ReleaseSwapSpace();
}

// DOS refuses to shrink the block: nothing was released, so nothing runs and
// nothing is read back.
TEST_F(SwappedExecTest, RefusedShrinkRunsNothing) {
  Prepare(40000);
  std::vector<Byte> before = RegionBytes(40000);
  Word blockBefore = ViewerBlockParagraphs();
  WatchDos([](Registers& regs) {
    if (regs.ah() != 0x4A || regs.bx != 135) return false;
    regs.ax = 8;  // not enough memory
    regs.set_carry(true);
    return true;
  });
  files.reads.clear();
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(processes.runs, 0);
  EXPECT_EQ(Functions(DosCalls), (std::vector<Byte>{0x42, 0x40, 0x40, 0x45, 0x3E, 0x4A}));
  EXPECT_TRUE(files.reads.empty());
  EXPECT_EQ(ViewerBlockParagraphs(), blockBefore);
  EXPECT_TRUE(RegionBytes(40000) == before);
  ReleaseSwapSpace();
}

TEST_F(SwappedExecTest, EmsHoldsTheRegionPageByPageAndGivesItBack) {
  config.ems.present = true;
  // Two full pages, then a third page holding one byte, then a third page partly filled with 7,232
  // bytes.
  for (LongWord bytes : {LongWord(32768), LongWord(32769), LongWord(40000)}) {
    Prepare(bytes);
    ASSERT_EQ(EmsInUse, 1);
    std::vector<Byte> before = RegionBytes(bytes);
    bool regionOverwritten = false;
    processes.during = [&] { regionOverwritten = RegionBytes(bytes) != before; };
    EXPECT_EQ(Run(), 0) << bytes;
    EXPECT_TRUE(regionOverwritten) << bytes;
    EXPECT_EQ(ResidentSwapData().SwapMedium, 1);
    EXPECT_TRUE(RegionBytes(bytes) == before) << bytes;
    EXPECT_TRUE(files.writes.empty());
    ReleaseSwapSpace();
    // The run itself keeps the pages allocated; it is the release that returns them all.
    EXPECT_EQ(EmsFreePages(), EmsTotalPages());
  }
}

// Another program's page is mapped into physical page 0 before the run: the
// swap-out and the swap-in each give that mapping back when done.
TEST_F(SwappedExecTest, EmsPageMapIsRestoredAfterTheSwapOutAndTheSwapIn) {
  config.ems.present = true;
  Prepare(40000);
  Word other = 0;
  ASSERT_EQ(AllocateEmsPages(1, other), EmsOk);
  ASSERT_EQ(MapEmsPage(other, 0, 0), EmsOk);
  Byte* frame = HostAddress(Ptr(EmsFrameSegment, 0));
  const std::vector<Byte> marker(16, 0xA5);
  std::copy(marker.begin(), marker.end(), frame);
  std::vector<Byte> duringChild;
  processes.during = [&] { duringChild.assign(frame, frame + marker.size()); };
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(duringChild, marker);
  EXPECT_EQ(std::vector<Byte>(frame, frame + marker.size()), marker);
  ReleaseSwapSpace();
  FreeEmsPages(other);
}

TEST_F(SwappedExecTest, ChildRunsOnThePrivateStackAndTheCallerGetsItsStackBack) {
  Prepare(40000);
  FarPtr caller = Ptr(0x3000, 0x0F00);
  StackInUse = caller;
  const Byte* stackStart = ResidentSwapData().PrivateStack;
  processes.during = [&] {
    const Byte* top = HostAddress(StackInUse);
    // The stack grows downwards, so an empty private stack starts at the address just behind its
    // last byte.
    EXPECT_EQ(top, stackStart + PrivateStackBytes);
    EXPECT_TRUE(InterruptsEnabled());
  };
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(StackInUse, caller);
  EXPECT_TRUE(InterruptsEnabled());
  ReleaseSwapSpace();
}

TEST_F(SwappedExecTest, CommandTailAndFileControlBlocksForTheChild) {
  struct Case {
    std::string arguments;
    std::vector<std::string> args;
    Byte tailLength;
    std::string fcb1, fcb2;  // drive byte and the 11 name characters
  };
  // A command tail has 128 bytes: the length, at most 126 characters and the carriage return. Of
  // these 130 characters the last four are cut off.
  std::string longText(130, 'B');
  for (const Case& c : {Case{"", {}, 0, std::string(1, '\0') + std::string(11, ' '), std::string(1, '\0') + std::string(11, ' ')},
                        Case{"  one.txt two", {"one.txt", "two"}, 13, std::string(1, '\0') + "ONE     TXT",
                             std::string(1, '\0') + "TWO        "},
                        Case{longText, {std::string(126, 'B')}, 126, std::string(1, '\0') + "BBBBBBBB   ",
                             std::string(1, '\0') + std::string(11, ' ')}}) {
    Prepare(ViewerRegionBytes);
    EXPECT_EQ(Run("D:\\CHILD.COM", c.arguments), 0);
    EXPECT_EQ(processes.args, c.args) << c.arguments;
    const ResidentSwapDataRecord& data = ResidentSwapData();
    EXPECT_EQ(data.CommandTail[0], c.tailLength);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.CommandTail + 1), c.tailLength),
              c.arguments.substr(0, c.tailLength));
    // The carriage return ends the tail but is not counted in its length.
    EXPECT_EQ(data.CommandTail[1 + c.tailLength], 0x0D);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.Fcb1), 12), c.fcb1) << c.arguments;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.Fcb2), 12), c.fcb2) << c.arguments;
    // The parameter block has to point into the resident data, which stays in place while the
    // region holds the child.
    EXPECT_EQ(FarPtr(data.ExecParamBlock.TailPtr), PlaceOf(data.CommandTail));
    EXPECT_EQ(FarPtr(data.ExecParamBlock.Fcb1Ptr), PlaceOf(data.Fcb1));
    EXPECT_EQ(FarPtr(data.ExecParamBlock.Fcb2Ptr), PlaceOf(data.Fcb2));
    // The word at PSP:2Ch is the segment of the viewer's environment, which is handed on to the
    // child.
    EXPECT_EQ(Word(data.ExecParamBlock.EnvSeg), PeekWord(Ptr(PrefixSegment(), 0x2C)));
    ReleaseSwapSpace();
  }
}

TEST_F(SwappedExecTest, LongPathIsCutTo63AndTheLoadErrorIsTheResult) {
  Prepare(ViewerRegionBytes);
  std::string path = "D:\\" + std::string(67, 'P');  // 70 characters
  std::vector<Byte> before = RegionBytes(ViewerRegionBytes);
  EXPECT_EQ(Run(path), 2);  // not found
  EXPECT_EQ(processes.runs, 0);
  const Byte* execPath = ResidentSwapData().ExecPath;
  // Compared as a C string, so this also checks the NUL behind the 63rd character.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(execPath)), path.substr(0, 63));
  EXPECT_TRUE(RegionBytes(ViewerRegionBytes) == before);  // brought back as after a run
  ReleaseSwapSpace();
}

TEST_F(SwappedExecTest, ChildsOwnExitCodeStillMeansItRan) {
  Prepare(ViewerRegionBytes);
  // No load error, and exit code 7 from the child. The result of the swapped run tells whether the
  // child was started, not how it ended.
  processes.result = ChildRun{0, 7};
  EXPECT_EQ(Run(), 0);
  ReleaseSwapSpace();
}

TEST_F(SwappedExecTest, FailedSwapOutRunsNothingAndLeavesTheViewerAsItWas) {
  struct Case {
    const char* what;
    bool ems;
    bool failWrites;
    bool noSpace;
  };
  for (const Case& c : {Case{"a write fails", false, true, false}, Case{"an EMS page cannot be mapped", true, false, false},
                        Case{"no swap space held", false, false, true}}) {
    config.ems.present = c.ems;
    // 0 makes the very first mapping fail; -1 lets every mapping succeed.
    config.ems.failMapAfter = c.ems ? 0 : -1;
    processes.runs = 0;
    Start();
    MakeChild();
    if (!c.noSpace) {
      ASSERT_TRUE(PrepareSwapSpace(FromLinear(Linear(SwapRegionStart()) + 40000), "D:\\zqswap1.$$$"));
    }
    std::vector<Byte> before = RegionBytes(40000);
    Word blockBefore = ViewerBlockParagraphs();
    // Set after the preparation, so that the swap file exists and the failure falls into the
    // swap-out; cleared after the run for the next round.
    files.failWrites = c.failWrites;
    EXPECT_EQ(Run(), 1) << c.what;
    files.failWrites = false;
    EXPECT_EQ(processes.runs, 0) << c.what;
    EXPECT_EQ(ViewerBlockParagraphs(), blockBefore) << c.what;
    EXPECT_TRUE(RegionBytes(40000) == before) << c.what;
    ReleaseSwapSpace();
    EXPECT_FALSE(std::filesystem::exists(SwapFile())) << c.what;
  }
}

// The three ends at once: no exit procedure runs, what is held stays behind.
struct ImmediateExitTest : SwappedExecTest {
  static inline int exitProcedureRuns = 0;
  void ChainWatcher() {
    exitProcedureRuns = 0;
    // Has to follow Prepare, because Start runs the unit's initialisation, which saves the next
    // exit procedure here.
    SwapExitSave = [] { ++exitProcedureRuns; };  // next in the chain behind the swap unit's
  }
  // Returns the code of the exit that ends the viewer, or -1 when the run came back normally, a
  // value none of these tests expects.
  int ExitCodeOfRun() {
    try {
      Run();
    } catch (const ProcessExit& end) {
      return end.code;
    }
    return -1;
  }
};

TEST_F(ImmediateExitTest, BlockLeftAboveTheResidentPartEndsWith255AndLeavesTheSwapFile) {
  // The block that stays behind keeps the viewer's own block from growing back to its old size, so
  // the region cannot be restored.
  config.childStaysResident = true;
  Prepare(40000);
  ChainWatcher();
  EXPECT_EQ(ExitCodeOfRun(), 255);
  EXPECT_EQ(exitProcedureRuns, 0);
  EXPECT_EQ(std::filesystem::file_size(SwapFile()), 40000u);
}

TEST_F(ImmediateExitTest, FailedReadBackEndsWith254) {
  Prepare(40000);
  ChainWatcher();
  // Cuts one byte off while the child runs: the first chunk of 32,768 still reads whole, but the
  // second gives 7,231 bytes in place of 7,232.
  processes.during = [&] { std::filesystem::resize_file(SwapFile(), 39999); };
  EXPECT_EQ(ExitCodeOfRun(), 254);
  EXPECT_EQ(exitProcedureRuns, 0);
  EXPECT_TRUE(std::filesystem::exists(SwapFile()));
}

TEST_F(ImmediateExitTest, FailedEmsMapOnTheWayBackEndsWith253AndKeepsThePages) {
  config.ems.present = true;
  config.ems.failMapAfter = 3;  // the three pages of the swap-out map, the first back does not
  Prepare(40000);
  ChainWatcher();
  EXPECT_EQ(ExitCodeOfRun(), 253);
  EXPECT_EQ(exitProcedureRuns, 0);
  // 40,000 bytes take three pages, and they are still allocated because no exit procedure ran to
  // release them.
  EXPECT_EQ(EmsTotalPages() - EmsFreePages(), 3);
}

}  // namespace
