#include "exec/swap_transfer.h"

#include <algorithm>
#include <cstring>

#include "exec/resident_data.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"

namespace {

constexpr LongWord EmsChunkBytes = 16384;
constexpr LongWord FileChunkBytes = 32768;
constexpr Byte PhysicalPage0 = 0;

ResidentSwapDataRecord& Data() { return ResidentSwapData(); }

// The index is added to the linear address, because a region may exceed 64 KB and an offset alone
// would wrap.
FarPtr RegionByte(LongWord index) {
  return FromLinear(Linear(Ptr(Data().ResidentPsp, ResidentBytes)) + index);
}

// As 16-bit words and, for an odd count, one final byte.
void MoveBytes(FarPtr from, FarPtr to, Word count) {
  const Byte* source = HostAddress(from);
  Byte* target = HostAddress(to);
  for (Word i = 0; i + 1 < count; i += 2) std::memcpy(target + i, source + i, 2);
  if (count & 1) target[count - 1] = source[count - 1];
}

Registers EmsCall(Byte function, Byte al = 0, Word bx = 0) {
  Registers regs;
  regs.ax = MakeWord(function, al);
  regs.bx = bx;
  regs.dx = Data().ResidentEmsHandle;
  Intr(0x67, regs);
  return regs;
}

Registers FileCall(Word ax, FarPtr buffer = {}, Word cx = 0) {
  Registers regs;
  regs.ax = ax;
  regs.bx = Data().ResidentFileHandle;
  regs.cx = cx;
  regs.ds = buffer.segment;
  regs.dx = buffer.offset;
  MsDos(regs);
  return regs;
}

bool RewindSwapFile() { return !FileCall(0x4200).carry(); }

// With 40,000 bytes left, the file chunks are 32,768 and then 7,232.
Word NextChunk(LongWord chunkBytes) { return Word(std::min<LongWord>(chunkBytes, Data().BytesLeft)); }

FarPtr FrameStart() { return Ptr(Data().ResidentFrameSeg, 0); }

// Logical pages 0, 1, 2, ... through physical page 0; false at the first page
// that cannot be mapped.
template <class CopyPage>
bool EachEmsPage(CopyPage copy) {
  for (Word page = 0; Data().BytesLeft > 0; ++page) {
    // Each logical page is mapped to the same physical page, so the copy uses only the first 16 KB
    // of the frame.
    if (EmsCall(0x44, PhysicalPage0, page).ah() != 0) return false;
    Word count = NextChunk(EmsChunkBytes);
    copy(RegionByte(LongWord(page) * EmsChunkBytes), count);
    Data().BytesLeft = Data().BytesLeft - count;
  }
  return true;
}

}  // namespace

void EndProcessAtOnce(Byte exitCode) {
  Registers regs;
  regs.ax = MakeWord(0x4C, exitCode);
  MsDos(regs);
  TerminateProcess(exitCode);  // DOS does not come back from 4Ch
}

bool SwapOutToEms() {
  // Function 47h saves the page mapping and 48h restores it, so that another user of the page
  // frame finds its own pages again.
  EmsCall(0x47);
  bool moved = EachEmsPage([](FarPtr region, Word count) { MoveBytes(region, FrameStart(), count); });
  EmsCall(0x48);
  if (moved) Data().SwapMedium = 1;
  return moved;
}

bool SwapOutToFile() {
  if (!RewindSwapFile()) return false;
  for (LongWord done = 0; Data().BytesLeft > 0;) {
    Word count = NextChunk(FileChunkBytes);
    Registers regs = FileCall(0x4000, RegionByte(done), count);
    // A full disk gives no carry, only a smaller count in AX, so both are tested.
    if (regs.carry() || regs.ax < count) return false;
    done += count;
    Data().BytesLeft = Data().BytesLeft - count;
  }
  Data().SwapMedium = 0;
  // Closing a duplicate makes DOS record the file's new size; the file stays open.
  Registers duplicate = FileCall(0x4500);
  if (!duplicate.carry()) {
    Registers close;
    close.ax = 0x3E00;
    close.bx = duplicate.ax;
    MsDos(close);
  }
  return true;
}

void SwapInFromFile() {
  // Returning is no option here: the caller would go on in a viewer whose memory has not been
  // restored.
  if (!RewindSwapFile()) EndProcessAtOnce(254);
  for (LongWord done = 0; Data().BytesLeft > 0;) {
    Word count = NextChunk(FileChunkBytes);
    Registers regs = FileCall(0x3F00, RegionByte(done), count);
    if (regs.carry() || regs.ax < count) EndProcessAtOnce(254);
    done += count;
    Data().BytesLeft = Data().BytesLeft - count;
  }
}

void SwapInFromEms() {
  EmsCall(0x47);
  if (!EachEmsPage([](FarPtr region, Word count) { MoveBytes(FrameStart(), region, count); })) {
    EndProcessAtOnce(253);
  }
  EmsCall(0x48);
}
