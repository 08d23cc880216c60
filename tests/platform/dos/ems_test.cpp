// The expanded memory driver: pages, the frame kept coherent with them, the page
// map per handle, and the failures a configuration can ask for.
#include "dos_fixture.h"

namespace {

struct EmsTest : DosTest {
  void SetUp() override {
    config.ems.freePages = 8;
    Reset();
  }
  static Registers Ems(Word ax, Word bx = 0, Word dx = 0) {
    Registers r;
    r.ax = ax;
    r.bx = bx;
    r.dx = dx;
    Intr(0x67, r);
    return r;
  }
  static Word Allocate(Word pages) {
    Registers r = Ems(0x4300, pages);
    EXPECT_EQ(r.ah(), 0);
    return r.dx;
  }
  static Byte& Frame(Word offset) { return *HostAddress(Ptr(EmsFrameSegment, offset)); }
};

TEST_F(EmsTest, StatusFrameAndPageCounts) {
  EXPECT_EQ(Ems(0x4000).ah(), 0);
  Registers frame = Ems(0x4100);
  EXPECT_EQ(frame.ah(), 0);
  EXPECT_EQ(frame.bx, 0xE000);
  Allocate(3);
  Registers counts = Ems(0x4200);
  EXPECT_EQ(counts.bx, 5);
  EXPECT_EQ(counts.dx, 8);
}

TEST_F(EmsTest, AllocationFailures) {
  struct Case {
    Word pages;
    Byte status;
  } cases[] = {{9, 0x87}, {0, 0x89}};
  for (const Case& c : cases) EXPECT_EQ(Ems(0x4300, c.pages).ah(), c.status) << c.pages;
  Word held = Allocate(6);
  EXPECT_EQ(Ems(0x4300, 3).ah(), 0x88);  // 8 in all, but only 2 free
  EXPECT_EQ(Ems(0x4500, 0, held).ah(), 0);
  EXPECT_EQ(Ems(0x4300, 8).ah(), 0);     // freed pages are free again
  EXPECT_EQ(Ems(0x4500, 0, 0x77).ah(), 0x83);
}

TEST_F(EmsTest, MappedPagesKeepTheirBytesThroughTheFrame) {
  Word handle = Allocate(2);
  ASSERT_EQ(Ems(0x4400, 0, handle).ah(), 0);  // physical 0 shows logical 0
  Frame(0) = 0x11;
  Frame(16383) = 0x12;
  ASSERT_EQ(Ems(0x4400, 1, handle).ah(), 0);  // logical 1 in its place: logical 0 keeps its bytes
  EXPECT_EQ(Frame(0), 0);
  Frame(0) = 0x21;
  ASSERT_EQ(Ems(0x4400, 0, handle).ah(), 0);
  EXPECT_EQ(Frame(0), 0x11);
  EXPECT_EQ(Frame(16383), 0x12);
  ASSERT_EQ(Ems(0x4401, 1, handle).ah(), 0);  // physical 1 shows logical 1
  EXPECT_EQ(Frame(16384), 0x21);

  EXPECT_EQ(Ems(0x4400, 2, handle).ah(), 0x8A);  // no logical page 2
  EXPECT_EQ(Ems(0x4404, 0, handle).ah(), 0x8B);  // no physical page 4
  EXPECT_EQ(Ems(0x4400, 0, 0x55).ah(), 0x83);
}

// A freed handle's pages leave the frame: the handle number given out again
// must not write the old frame's bytes into its own pages.
TEST_F(EmsTest, FreeingTakesTheHandlesPagesOutOfTheFrame) {
  Word freed = Allocate(2);
  ASSERT_EQ(Ems(0x4400, 0, freed).ah(), 0);
  Frame(0) = 0x5A;
  ASSERT_EQ(Ems(0x4500, 0, freed).ah(), 0);
  Word reused = Allocate(2);
  ASSERT_EQ(reused, freed);
  ASSERT_EQ(Ems(0x4400, 1, reused).ah(), 0);
  ASSERT_EQ(Ems(0x4400, 0, reused).ah(), 0);
  EXPECT_NE(Frame(0), 0x5A);
}

TEST_F(EmsTest, PageMapSavedAndRestoredPerHandle) {
  Word handle = Allocate(2);
  Ems(0x4400, 0, handle);
  Frame(0) = 0x33;
  EXPECT_EQ(Ems(0x4700, 0, handle).ah(), 0);
  EXPECT_EQ(Ems(0x4700, 0, handle).ah(), 0x8D);  // saved once already
  Ems(0x4400, 1, handle);
  Frame(0) = 0x44;
  EXPECT_EQ(Ems(0x4800, 0, handle).ah(), 0);
  EXPECT_EQ(Frame(0), 0x33);  // logical 0 is back in physical 0
  EXPECT_EQ(Ems(0x4800, 0, handle).ah(), 0x8E);  // nothing saved any more
  Ems(0x4400, 1, handle);
  EXPECT_EQ(Frame(0), 0x44);  // what was written to logical 1 was kept
}

TEST_F(EmsTest, ConfiguredFailures) {
  config.ems.failMapAfter = 2;
  Reset();
  Word handle = Allocate(4);
  EXPECT_EQ(Ems(0x4400, 0, handle).ah(), 0);
  EXPECT_EQ(Ems(0x4400, 1, handle).ah(), 0);
  EXPECT_NE(Ems(0x4400, 2, handle).ah(), 0);
  EXPECT_NE(Ems(0x4400, 0, handle).ah(), 0);

  config.ems.hasPageFrame = false;
  Reset();
  EXPECT_NE(Ems(0x4100).ah(), 0);

  config.ems.present = false;
  Reset();
  Registers absent = Ems(0x4000);
  EXPECT_EQ(absent.ax, 0x4000);  // no driver: the vector does nothing
}

}  // namespace
