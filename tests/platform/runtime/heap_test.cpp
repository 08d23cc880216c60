// The heap in the viewer's memory block.
#include <algorithm>
#include <regex>

#include "platform/machine/memory.h"
#include "platform/runtime/runtime.h"
#include "runtime_fixture.h"

using HeapTest = RuntimeTest;

TEST_F(HeapTest, BlocksAreRoundedAndTheTopFollowsTheBlocksInUse) {
  Start();
  LongWord origin = Linear(HeapPtr());
  FarPtr a, b, c;
  // Sizes round up to multiples of 8: 1, 9 and 8 bytes take 8, 16 and 8, which puts the blocks at
  // 0, 8 and 24 and the top at 32.
  GetMem(a, 1);
  GetMem(b, 9);
  GetMem(c, 8);
  EXPECT_EQ(Linear(a), origin);
  EXPECT_EQ(Linear(b), origin + 8);
  EXPECT_EQ(Linear(c), origin + 24);
  EXPECT_EQ(Linear(HeapPtr()), origin + 32);

  FreeMem(b, 9);  // a hole: the top stays
  EXPECT_EQ(Linear(HeapPtr()), origin + 32);
  FarPtr d;
  GetMem(d, 16);  // fits the hole exactly
  EXPECT_EQ(Linear(d), origin + 8);
  FreeMem(d, 16);

  FreeMem(c, 8);  // the top block goes, and the hole below it with it
  EXPECT_EQ(Linear(HeapPtr()), origin + 8);
  FreeMem(a, 1);
  EXPECT_EQ(Linear(HeapPtr()), origin);
}

TEST_F(HeapTest, BlocksLiveInEmulatedMemoryAndSplitHoles) {
  Start();
  FarPtr a, b, c, d;
  GetMem(a, 64);
  // This block stays allocated above the first one, so freeing the first leaves a 64-byte hole
  // instead of lowering the top. The two 24-byte requests are then cut from the start of that
  // hole, one after the other.
  GetMem(b, 8);
  FreeMem(a, 64);
  GetMem(c, 24);
  GetMem(d, 24);
  EXPECT_EQ(Linear(c), Linear(a));
  EXPECT_EQ(Linear(d), Linear(a) + 24);
  PokeByte(c, 0xAA);
  PokeByte(Offset(d, 23), 0xBB);
  EXPECT_EQ(*HostAddress(c), 0xAA);
  EXPECT_EQ(*HostAddress(Offset(d, 23)), 0xBB);
  // Segment A000h is where video memory begins; the heap must end below it.
  EXPECT_LT(Linear(HeapPtr()), Linear(Ptr(0xA000, 0)));
}

// A block freed in front of a free one joins it: the two make room for one
// block of both sizes.
TEST_F(HeapTest, AFreedBlockJoinsTheFreeBlockBehindIt) {
  Start();
  FarPtr a, b, c, both;
  GetMem(a, 8);
  GetMem(b, 8);
  GetMem(c, 8);
  FreeMem(b, 8);
  FreeMem(a, 8);
  GetMem(both, 16);
  EXPECT_EQ(Linear(both), Linear(a));
  EXPECT_EQ(Linear(HeapPtr()), Linear(c) + 8);
}

// The heap ends where the viewer's memory block ends: its last byte can be
// taken, and only a block beyond it is error 203.
TEST_F(HeapTest, TheHeapCanBeFilledToItsLastByte) {
  Start();
  Word blockParagraphs = PeekWord(Ptr(Word(PrefixSegment() - 1), 3));
  LongWord end = LongWord(PrefixSegment() + blockParagraphs) * 16;
  EXPECT_NO_THROW({
    FarPtr p;
    while (LongWord room = end - Linear(HeapPtr())) GetMem(p, Word(std::min<LongWord>(room, 0xFFF8)));
  });
  EXPECT_EQ(Linear(HeapPtr()), end);
  EXPECT_EQ(ExitCodeOf([] {
              FarPtr p;
              GetMem(p, 1);
            }),
            203);
}

TEST_F(HeapTest, ExhaustionIsRunTimeError203) {
  Start();
  FarPtr p;
  LongWord allocated = 0;
  // GetMem does not return when memory runs out: it ends the process, and that is what leaves the
  // endless loop. The count therefore includes only requests that succeeded.
  EXPECT_EQ(ExitCodeOf([&] {
              for (;;) {
                GetMem(p, 1024);
                allocated += 1024;
              }
            }),
            203);
  EXPECT_GT(allocated, 0u) << "the heap had room before it ran out";
  ScreenSnapshot s = TakeScreenSnapshot();
  bool reported = false;
  for (int row = 1; row <= s.video.rows; ++row)
    reported |= std::regex_search(s.Text(row), std::regex("Runtime error 203 at [0-9A-F]{4}:[0-9A-F]{4}"));
  EXPECT_TRUE(reported);
}

TEST_F(HeapTest, FreeingWhatTheHeapDidNotGiveIsRunTimeError204) {
  Start();
  FarPtr a;
  GetMem(a, 16);
  FreeMem(a, 16);
  EXPECT_EQ(ExitCodeOf([&] { FreeMem(a, 16); }), 204) << "freed twice";
  // The first error ended the process, so the second case needs a new one.
  Start();
  EXPECT_EQ(ExitCodeOf([] { FreeMem(Ptr(0x0100, 0), 8); }), 204) << "outside the heap";
}
