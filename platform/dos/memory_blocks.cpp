// Allocation over the memory control blocks, first fit as DOS does by default.
// Neighbouring free blocks are joined whenever the chain is walked.
#include "platform/dos/memory_blocks.h"

#include "platform/dos/dos_state.h"
#include "platform/machine/memory.h"

namespace {

bool IsHeader(const MemoryControlBlock* mcb) { return mcb->kind == 'M' || mcb->kind == 'Z'; }

MemoryControlBlock* HeaderAt(Word mcbSegment) { return FarAs<MemoryControlBlock>(Ptr(mcbSegment, 0)); }

Word NextHeaderSegment(Word mcbSegment) { return Word(mcbSegment + 1 + HeaderAt(mcbSegment)->size); }

// Joins a free block with the free blocks that follow it.
void JoinFreeFollowers(Word mcbSegment) {
  MemoryControlBlock* mcb = HeaderAt(mcbSegment);
  while (mcb->kind == 'M') {
    MemoryControlBlock* next = HeaderAt(NextHeaderSegment(mcbSegment));
    if (!IsHeader(next) || next->owner != 0) return;
    // The follower's header paragraph is gained as well: free blocks of 0x10 and 0x20 become one
    // of 0x31.
    mcb->size = Word(mcb->size + 1 + next->size);
    // Taking over the follower's kind passes on the 'Z' when it was the last block, which also
    // ends this loop.
    mcb->kind = next->kind;
  }
}

// Cuts a block to paragraphs; the rest becomes a free block behind it.
void SplitBlock(Word mcbSegment, Word paragraphs) {
  MemoryControlBlock* mcb = HeaderAt(mcbSegment);
  if (mcb->size <= paragraphs) return;
  // A block of 0x100 cut to 0x40 gets a new header 0x41 paragraphs after its own, with a size of
  // 0xBF. If just one paragraph is left over, the rest is a free block of size 0.
  Word restSegment = Word(mcbSegment + 1 + paragraphs);
  MemoryControlBlock* rest = HeaderAt(restSegment);
  *rest = MemoryControlBlock{};
  // The rest must take the old kind before the block becomes 'M', or the end of the chain would be
  // lost.
  rest->kind = mcb->kind;
  rest->owner = 0;
  rest->size = Word(mcb->size - paragraphs - 1);
  mcb->kind = 'M';
  mcb->size = paragraphs;
  // After a shrink, the block behind the rest may be free too.
  JoinFreeFollowers(restSegment);
}

}  // namespace

void ResetMemoryBlocks() {
  MemoryControlBlock* first = HeaderAt(FirstMcbSegment);
  *first = MemoryControlBlock{};
  first->kind = 'Z';
  first->owner = 0;
  first->size = Word(ConventionalTopSegment - FirstMcbSegment - 1);
}

MemoryControlBlock* BlockHeader(Word blockSegment) { return HeaderAt(Word(blockSegment - 1)); }

Word AllocateBlock(Word paragraphs, Word owner, Word& segment, Word& largest) {
  largest = 0;
  for (Word at = FirstMcbSegment;; at = NextHeaderSegment(at)) {
    MemoryControlBlock* mcb = HeaderAt(at);
    if (!IsHeader(mcb)) return ErrorMcbDestroyed;
    if (mcb->owner == 0) {
      // Joining comes before the size test, so neighbouring free blocks that are too small alone
      // can satisfy the request together.
      JoinFreeFollowers(at);
      if (mcb->size >= paragraphs) {
        SplitBlock(at, paragraphs);
        mcb->owner = owner;
        segment = Word(at + 1);
        return 0;
      }
      if (mcb->size > largest) largest = mcb->size;
    }
    if (mcb->kind == 'Z') return ErrorNotEnoughMemory;
  }
}

Word FreeBlock(Word segment) {
  MemoryControlBlock* mcb = BlockHeader(segment);
  if (!IsHeader(mcb)) return ErrorInvalidBlock;
  mcb->owner = 0;
  // This joins only forward. A free block just before this one takes it in when a later walk
  // reaches it.
  JoinFreeFollowers(Word(segment - 1));
  return 0;
}

Word ResizeBlock(Word segment, Word paragraphs, Word& largest) {
  Word at = Word(segment - 1);
  MemoryControlBlock* mcb = HeaderAt(at);
  if (!IsHeader(mcb)) return ErrorInvalidBlock;
  largest = mcb->size;
  if (paragraphs <= mcb->size) {
    // A shrink never moves the block, and an equal size changes nothing.
    SplitBlock(at, paragraphs);
    return 0;
  }
  if (mcb->kind == 'M') {
    MemoryControlBlock* next = HeaderAt(NextHeaderSegment(at));
    if (!IsHeader(next)) return ErrorMcbDestroyed;
    if (next->owner == 0) {
      JoinFreeFollowers(NextHeaderSegment(at));
      // The sum is wider than a Word so that it cannot wrap before the comparison. A block of 0x20
      // with 0x30 free behind it has room for 0x51.
      LongWord room = LongWord(mcb->size) + 1 + next->size;
      if (room >= paragraphs) {
        // The block first swallows the whole follower, then SplitBlock gives back what was not
        // asked for.
        mcb->size = Word(room);
        mcb->kind = next->kind;
        SplitBlock(at, paragraphs);
        return 0;
      }
      largest = Word(room);
    }
  }
  return ErrorNotEnoughMemory;
}

FreeBlockInfo LargestFreeBlock() {
  FreeBlockInfo best;
  for (Word at = FirstMcbSegment;; at = NextHeaderSegment(at)) {
    MemoryControlBlock* mcb = HeaderAt(at);
    if (!IsHeader(mcb)) return best;
    if (mcb->owner == 0) {
      JoinFreeFollowers(at);
      if (mcb->size > best.size) best = FreeBlockInfo{Word(at + 1), mcb->size};
    }
    if (mcb->kind == 'Z') return best;
  }
}
