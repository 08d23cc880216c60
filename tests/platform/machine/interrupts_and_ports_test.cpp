/*
 * Runs software interrupts, port accesses and far-pointer reads on the emulated machine. An
 * interrupt takes its far address from the table at segment 0 and runs the handler registered for
 * that address, so a test must both register a handler and point a vector at it. The machine is
 * shared state, so each interrupt or port test resets it before use.
 */
#include "machine_test_support.h"
#include "platform/machine/ports.h"

namespace {
class InterruptsTest : public MachineTest {};

void MarkA(Registers& regs) { regs.si = 0xAAAA; }
void MarkB(Registers& regs) { regs.si = 0xBBBB; }

TEST_F(InterruptsTest, VectorExchangeChangesWhichHandlerRuns) {
  InstallBiosHandler(0x60, MarkA);
  FarPtr biosCode = GetIntVec(0x60);
  EXPECT_EQ(biosCode.segment, BiosSegment);
  // Each vector takes four bytes, so the entry for 60h is at offset 0x180.
  EXPECT_EQ(PeekFar(Ptr(0, 0x60 * 4)), biosCode) << "the vector lives in the table in memory";
  Registers regs;
  Intr(0x60, regs);
  EXPECT_EQ(regs.si, 0xAAAA);

  RegisterHandler(Ptr(0x2000, 0x0010), MarkB);
  SetIntVec(0x60, Ptr(0x2000, 0x0010));
  // Cleared so that the SI left by the previous handler cannot pass for this one's mark.
  regs = Registers{};
  Intr(0x60, regs);
  EXPECT_EQ(regs.si, 0xBBBB);

  PokeFar(Ptr(0, 0x60 * 4), biosCode);  // written straight into the table, as a program may
  regs = Registers{};
  Intr(0x60, regs);
  EXPECT_EQ(regs.si, 0xAAAA);

  SetIntVec(0x60, Ptr(0x2000, 0x0020));  // no handler there: an IRET
  regs = Registers{};
  regs.ax = 0x1234;
  Intr(0x60, regs);
  EXPECT_EQ(regs.si, 0);
  EXPECT_EQ(regs.ax, 0x1234);
}

TEST_F(InterruptsTest, HandlersAreFoundByLinearAddress) {
  RegisterHandler(Ptr(0x2000, 0x0010), MarkB);
  // 2001:0000 and 2000:0010 are both linear address 0x20010, so the handler registered under the
  // other spelling must run.
  SetIntVec(0x61, Ptr(0x2001, 0x0000));
  Registers regs;
  Intr(0x61, regs);
  EXPECT_EQ(regs.si, 0xBBBB);
}

TEST_F(InterruptsTest, ResetLeavesOnlyTheBiosServicesHooked) {
  InstallBiosHandler(0x60, MarkA);
  ResetMachine(MachineConfig{});
  // After a reset an unused vector shares its address with vector 08h, and the byte there is 0xCF,
  // the IRET opcode.
  EXPECT_EQ(GetIntVec(0x60), GetIntVec(0x08));
  EXPECT_EQ(PeekByte(GetIntVec(0x60)), 0xCF);
  for (Byte vector : {0x10, 0x16, 0x17}) EXPECT_NE(GetIntVec(vector), GetIntVec(0x60)) << int(vector);
  Registers regs;
  Intr(0x60, regs);
  EXPECT_EQ(regs.si, 0);
}

Byte lastWritten = 0;
Byte ReadSeven(Word) { return 7; }
void Remember(Word, Byte value) { lastWritten = value; }

TEST_F(InterruptsTest, PortsGoToTheirOwnerOrReadFF) {
  EXPECT_EQ(PortIn(0x300), 0xFF);
  PortOut(0x300, 0x12);  // ignored
  RegisterPort(0x300, ReadSeven, Remember);
  EXPECT_EQ(PortIn(0x300), 7);
  PortOut(0x300, 0x34);
  EXPECT_EQ(lastWritten, 0x34);
  EXPECT_EQ(PortIn(0x301), 0xFF);
}

TEST(CgaStatusPort, RetraceBitsToggleSoWaitsEnd) {
  for (AdapterProfile adapter : {AdapterProfile::Cga, AdapterProfile::Ega, AdapterProfile::Vga}) {
    ResetMachine(ConfigFor(adapter));
    int horizontalOn = 0, horizontalOff = 0, vertical = 0;
    // Programs spin on this port until a retrace bit changes, so 32 reads in a row must show bit 0
    // both set and clear, and bit 3 set at least once.
    for (int n = 0; n < 32; ++n) {
      Byte status = PortIn(CgaStatusPort);
      (status & 0x01 ? horizontalOn : horizontalOff)++;
      if (status & 0x08) ++vertical;
    }
    EXPECT_GT(horizontalOn, 0);
    EXPECT_GT(horizontalOff, 0);
    EXPECT_GT(vertical, 0);
  }
  ResetMachine(ConfigFor(AdapterProfile::Mda));
  EXPECT_EQ(PortIn(CgaStatusPort), 0xFF) << "no colour adapter";
}

TEST(Memory, FarPointersReachLinearAddresses) {
  EXPECT_EQ(HostAddress(Ptr(0x1234, 0x0005)), HostAddress(Ptr(0x1000, 0x2345)));
  PokeWord(Ptr(0x3000, 0xFFFF), 0xBEEF);  // the high byte wraps to offset 0 of the segment
  EXPECT_EQ(PeekByte(Ptr(0x3000, 0xFFFF)), 0xEF);
  EXPECT_EQ(PeekByte(Ptr(0x3000, 0x0000)), 0xBE);
  EXPECT_EQ(PeekWord(Ptr(0x3000, 0xFFFF)), 0xBEEF);
  // 0xFFFF0 + 0xFFFF = 0x10FFEF: addresses past 1 MB do not wrap to 0.
  EXPECT_EQ(HostAddress(Ptr(0xFFFF, 0xFFFF)) - HostAddress(Ptr(0, 0)), 0x10FFEF);
  PokeByte(Ptr(0xFFFF, 0xFFFF), 0x5A);  // the highest address is inside the space
  EXPECT_EQ(PeekByte(Ptr(0xFFFF, 0xFFFF)), 0x5A);
}
}  // namespace
