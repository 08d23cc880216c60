// A process as CreateProcess lays it out, and DOS's memory functions
// on its memory control blocks.
#include <array>

#include "dos_fixture.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"

namespace {

// The decoded start of a memory control block. Kind 'M' means that another block follows and 'Z'
// marks the last one; owner 0 means free. Size counts paragraphs without the header, which takes
// one more.
struct Mcb {
  char kind;
  Word owner;
  Word size;
};
// Expects the segment of the header, which is one below the memory it describes, so callers pass
// Psp() - 1 for the process itself.
Mcb McbAt(Word segment) {
  return Mcb{char(PeekByte(Ptr(segment, 0))), PeekWord(Ptr(segment, 1)), PeekWord(Ptr(segment, 3))};
}

struct ProcessTest : DosTest {
  std::array<Byte, 100> content{};
  std::array<Byte, 17> table{};
  FarPtr contentAt, tableAt;

  void SetUp() override {
    config.arguments = {"7", "extra"};
    config.environment = {"PATH=D:\\BIN", "COMSPEC=D:\\COMMAND.COM"};
    Reset();
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = Byte(i + 1);
    table.fill(0xEE);
    StaticBlock blocks[] = {{content, &contentAt}, {table, &tableAt}};
    CreateProcess({.leadingBytes = 2160, .minExtraParagraphs = 1201, .maxExtraParagraphs = 1201, .blocks = blocks});
  }
  Word Psp() const { return PrefixSegment(); }
  Registers Resize(Word segment, Word paragraphs) {
    Registers r;
    r.ax = 0x4A00;
    r.es = segment;
    r.bx = paragraphs;
    return Dos21(r);
  }
};

TEST_F(ProcessTest, BlockIsTheImagePlusTheExtraParagraphs) {
  Mcb block = McbAt(Word(Psp() - 1));
  EXPECT_EQ(block.owner, Psp());
  // prefix and leading code: 135 paragraphs; the blocks 7 and 2, the data area
  EXPECT_EQ(LoadImageParagraphs(), 135 + 7 + 2 + InitialisedDataParagraphs);
  EXPECT_EQ(block.size, LoadImageParagraphs() + 1201);
  // Adding a block's size to its segment gives the next header.
  Mcb rest = McbAt(Word(Psp() + block.size));
  EXPECT_EQ(rest.kind, 'Z');
  EXPECT_EQ(rest.owner, 0);
  EXPECT_EQ(Psp() + block.size + 1 + rest.size, 0xA000);  // one free block to the top
}

// More extra paragraphs than are free: DOS gives all there is while that holds
// the minimum, else the program does not load.
TEST_F(DosTest, ExtraAllocationBetweenMinimumAndMaximumTakesAllThatIsFree) {
  LoadImage image;
  image.minExtraParagraphs = 0x100;
  image.maxExtraParagraphs = 0xF000;
  Reset();
  CreateProcess(image);
  Mcb block = McbAt(Word(PrefixSegment() - 1));
  EXPECT_EQ(block.kind, 'Z');
  EXPECT_EQ(PrefixSegment() + block.size, 0xA000);
  EXPECT_EQ(PeekWord(Ptr(PrefixSegment(), 2)), 0xA000) << "the prefix's top of memory";
  FarPtr big;
  EXPECT_NO_THROW(GetMem(big, 0xFFF0)) << "the heap reaches the block's end";

  image.minExtraParagraphs = 0xF000;
  Reset();
  EXPECT_THROW(CreateProcess(image), std::runtime_error);
}

TEST_F(DosTest, ALeadingPartShorterThanThePrefixIsRefused) {
  LoadImage image;
  image.leadingBytes = 255;
  Reset();
  EXPECT_THROW(CreateProcess(image), std::invalid_argument);
}

TEST_F(ProcessTest, StaticBlocksStartOnTheirOwnSegmentsAfterTheLeadingPart) {
  EXPECT_EQ(contentAt, Ptr(Word(Psp() + 135), 0));
  EXPECT_EQ(tableAt, Ptr(Word(Psp() + 135 + 7), 0));
  EXPECT_EQ(PeekByte(Offset(contentAt, 99)), 100);
  EXPECT_EQ(PeekByte(tableAt), 0xEE);
  EXPECT_EQ(LeadingPartEnd(), Ptr(Psp(), 2160));
  FarPtr data = ReserveData(9);  // the data area follows the blocks; the run time took its part
  EXPECT_EQ(data.segment, Psp() + 135 + 9);
  EXPECT_EQ(ReserveData(4), Offset(data, 10));
}

TEST_F(ProcessTest, PrefixHoldsEnvironmentAndCommandTail) {
  // CDh 20h is the instruction INT 20h, with which a program can end by jumping to the start of
  // its prefix.
  EXPECT_EQ(PeekByte(Ptr(Psp(), 0)), 0xCD);
  EXPECT_EQ(PeekByte(Ptr(Psp(), 1)), 0x20);
  Word environment = PeekWord(Ptr(Psp(), 0x2C));
  EXPECT_EQ(McbAt(Word(environment - 1)).owner, Psp());
  std::string block(reinterpret_cast<const char*>(HostAddress(Ptr(environment, 0))), 48);
  // The explicit length keeps the zero bytes: 11 + 1 for the first string, 22 + 1 for the second,
  // and one more zero that ends the list, 36 in all.
  EXPECT_EQ(block.substr(0, 36), std::string("PATH=D:\\BIN\0COMSPEC=D:\\COMMAND.COM\0\0", 36));
  EXPECT_EQ(block.substr(36, 5), std::string("\1\0D:\\", 5));  // then the program's name
  // The count at 80h leaves out the closing carriage return, so one more byte is read: 8 + 1 here.
  std::string tail(reinterpret_cast<const char*>(HostAddress(Ptr(Psp(), 0x81))), PeekByte(Ptr(Psp(), 0x80)) + 1);
  EXPECT_EQ(tail, " 7 extra\r");
  EXPECT_EQ(PeekByte(Ptr(Psp(), 0x5D)), '7');  // the first name parsed into the first FCB
}

TEST_F(ProcessTest, ShrinkWritesABlockAndGrowBackFailsOnlyWhenAnotherOwnerSitsAbove) {
  Word size = McbAt(Word(Psp() - 1)).size;
  ASSERT_FALSE(Resize(Psp(), 135).carry());
  Mcb shrunk = McbAt(Word(Psp() - 1));
  EXPECT_EQ(shrunk.size, 135);
  EXPECT_EQ(shrunk.kind, 'M');
  // A free 'Z' block directly behind the shrunk one means that the released part was joined with
  // the free memory above it.
  Mcb after = McbAt(Word(Psp() + 135));
  EXPECT_EQ(after.owner, 0);
  EXPECT_EQ(after.kind, 'Z');
  ASSERT_FALSE(Resize(Psp(), size).carry());  // nothing above: it grows back
  EXPECT_EQ(McbAt(Word(Psp() - 1)).size, size);

  ASSERT_FALSE(Resize(Psp(), 135).carry());
  Registers taken;
  taken.ax = 0x4800;
  taken.bx = 0x10;
  taken = Dos21(taken);
  ASSERT_FALSE(taken.carry());
  // Paragraph 135 holds the new block's header, so its memory starts at 136.
  EXPECT_EQ(taken.ax, Psp() + 136);  // first fit: directly above
  // The allocation belongs to the process itself, so the owner word at offset 1 is overwritten to
  // make the block foreign.
  PokeWord(Ptr(Word(taken.ax - 1), 1), 0x1234);  // another owner's block
  Registers grow = Resize(Psp(), size);
  ExpectDosError(grow, 8);
  EXPECT_EQ(grow.bx, 135);
  EXPECT_EQ(McbAt(Word(Psp() - 1)).size, 135);
}

// The free block above, between the viewer and another block: a grow may take it
// to its last paragraph, and one paragraph more is refused with BX the most
// the block could have.
TEST_F(ProcessTest, GrowTakesTheFreeBlockAboveToItsLastParagraph) {
  ASSERT_FALSE(Resize(Psp(), 135).carry());
  Registers freed, kept;
  freed.ax = kept.ax = 0x4800;
  freed.bx = 0x20;
  kept.bx = 0x10;
  freed = Dos21(freed);
  kept = Dos21(kept);
  ASSERT_FALSE(freed.carry() || kept.carry());
  ASSERT_EQ(freed.ax, Psp() + 136);
  ASSERT_EQ(kept.ax, Psp() + 136 + 0x21);
  freed.ax = 0x4900;
  freed.es = Word(Psp() + 136);
  ASSERT_FALSE(Dos21(freed).carry());
  const Word room = 135 + 1 + 0x20;

  Registers tooFar = Resize(Psp(), Word(room + 1));
  ExpectDosError(tooFar, 8);
  EXPECT_EQ(tooFar.bx, room) << "the largest size possible, the free block above included";
  EXPECT_EQ(McbAt(Word(Psp() - 1)).size, 135);

  ASSERT_FALSE(Resize(Psp(), room).carry());
  EXPECT_EQ(McbAt(Word(Psp() - 1)).size, room);
  EXPECT_EQ(McbAt(Word(Psp() - 1)).kind, 'M');
  EXPECT_EQ(McbAt(Word(kept.ax - 1)).owner, Psp()) << "the block above is untouched";
}

TEST_F(ProcessTest, AllocateAndFree) {
  Registers tooMuch;
  tooMuch.ax = 0x4800;
  // More than conventional memory can hold, so the call fails and reports the largest free block
  // in BX, which is then requested exactly.
  tooMuch.bx = 0xFFFF;
  tooMuch = Dos21(tooMuch);
  ExpectDosError(tooMuch, 8);
  Word largest = tooMuch.bx;
  EXPECT_EQ(Psp() + McbAt(Word(Psp() - 1)).size + 1 + largest, 0xA000);

  Registers all;
  all.ax = 0x4800;
  all.bx = largest;
  all = Dos21(all);
  ASSERT_FALSE(all.carry());
  EXPECT_EQ(McbAt(Word(all.ax - 1)).owner, Psp());
  Registers freed;
  freed.ax = 0x4900;
  freed.es = all.ax;
  EXPECT_FALSE(Dos21(freed).carry());
  // The paragraph below this segment lies inside the freed memory and holds no header.
  freed.es = Word(all.ax + 5);  // not a block
  ExpectDosError(Dos21(freed), 9);
}

TEST_F(ProcessTest, EndOfProcessCarriesTheExitCode) {
  Registers end;
  end.ax = 0x4C07;
  // The exit arrives as a C++ exception carrying AL, so a normal return from the call is a
  // failure.
  try {
    MsDos(end);
    FAIL() << "4Ch returned";
  } catch (const ProcessExit& exit) {
    EXPECT_EQ(exit.code, 7);
  }
}

}  // namespace
