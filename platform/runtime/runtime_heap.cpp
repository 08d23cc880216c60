// The heap in emulated memory between the heap's origin and its end: blocks in
// multiples of 8 bytes, taken first from a free list sorted by address, else
// from the top of the heap in use. The free list's records lie in the free
// blocks themselves.
#include "platform/machine/memory.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/runtime_heap.h"
#include "platform/runtime/runtime_internal.h"

namespace {

struct FreeRecord {
  LeLong next;  // linear address of the next free block, 0 at the end
  LeLong size;  // bytes, a multiple of 8
};
static_assert(sizeof(FreeRecord) == 8);

constexpr Byte HeapOverflowError = 203;
constexpr Byte InvalidPointerError = 204;

LongWord HeapOrgLinear = 0, HeapEndLinear = 0, HeapTopLinear = 0;
LongWord FreeList = 0;

FreeRecord* At(LongWord linear) { return FarAs<FreeRecord>(FromLinear(linear)); }
LongWord Granular(Word size) { return (LongWord(size) + 7) & ~LongWord(7); }

// The link that points at a block: the list head or a record's next field.
void SetLink(LongWord prev, LongWord to) {
  if (prev == 0) FreeList = to;
  else At(prev)->next = to;
}

// A free block that reaches the top lowers the top instead of staying listed.
void DropFreeTop() {
  LongWord prev = 0, cur = FreeList;
  while (cur != 0 && At(cur)->next != 0) {
    prev = cur;
    cur = At(cur)->next;
  }
  if (cur != 0 && cur + At(cur)->size == HeapTopLinear) {
    HeapTopLinear = cur;
    SetLink(prev, 0);
  }
}

}  // namespace

void InitHeap(FarPtr heapOrg, FarPtr heapEnd) {
  HeapOrgLinear = Linear(heapOrg);
  HeapEndLinear = Linear(heapEnd);
  HeapTopLinear = HeapOrgLinear;
  FreeList = 0;
}

FarPtr HeapPtr() { return FromLinear(HeapTopLinear); }

void GetMem(FarPtr& p, Word size) {
  LongWord bytes = Granular(size);
  for (LongWord prev = 0, cur = FreeList; cur != 0; prev = cur, cur = At(cur)->next) {
    LongWord available = At(cur)->size;
    if (available < bytes) continue;
    if (available == bytes) {
      SetLink(prev, At(cur)->next);
    } else {
      LongWord rest = cur + bytes;
      At(rest)->next = LongWord(At(cur)->next);
      At(rest)->size = available - bytes;
      SetLink(prev, rest);
    }
    p = FromLinear(cur);
    return;
  }
  if (HeapTopLinear + bytes > HeapEndLinear) RunErrorAt(HeapOverflowError, RunTimeRoutine::HeapAllocation);
  p = FromLinear(HeapTopLinear);
  HeapTopLinear += bytes;
}

// A pointer that the heap did not give out, or a block freed twice, is a
// run-time error rather than a corrupted free list.
void FreeMem(FarPtr p, Word size) {
  LongWord bytes = Granular(size);
  if (bytes == 0) return;
  LongWord block = Linear(p);
  if (block < HeapOrgLinear || block + bytes > HeapTopLinear || (block - HeapOrgLinear) % 8 != 0)
    RunErrorAt(InvalidPointerError, RunTimeRoutine::HeapRelease);
  LongWord prev = 0, next = FreeList;
  while (next != 0 && next < block) {
    prev = next;
    next = At(next)->next;
  }
  if ((prev != 0 && prev + At(prev)->size > block) || (next != 0 && block + bytes > next))
    RunErrorAt(InvalidPointerError, RunTimeRoutine::HeapRelease);
  At(block)->next = next;
  At(block)->size = bytes;
  if (next != 0 && block + bytes == next) {
    At(block)->size = bytes + At(next)->size;
    At(block)->next = LongWord(At(next)->next);
  }
  SetLink(prev, block);
  if (prev != 0 && prev + At(prev)->size == block) {
    At(prev)->size = At(prev)->size + At(block)->size;
    At(prev)->next = LongWord(At(block)->next);
  }
  DropFreeTop();
}
