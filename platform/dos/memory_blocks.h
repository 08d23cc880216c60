#pragma once
// Memory control blocks: a chain of 16-byte headers in conventional memory, each
// in the paragraph just below the block it describes, the last marked 'Z'.
#include "platform/machine/types.h"

struct MemoryControlBlock {
  Byte kind;    // 'M', or 'Z' for the last block
  LeWord owner; // program segment prefix of the owner, 0 when free
  LeWord size;  // paragraphs, not counting this header
  Byte reserved[3];
  Byte name[8];
};
static_assert(sizeof(MemoryControlBlock) == 16 && alignof(MemoryControlBlock) == 1);

// One free block from FirstMcbSegment up to the top of conventional memory.
void ResetMemoryBlocks();

MemoryControlBlock* BlockHeader(Word blockSegment);  // the header of the block at that segment

// Each gives a DOS error code or 0. On error 8, largest receives the largest
// size that could have been had.
Word AllocateBlock(Word paragraphs, Word owner, Word& segment, Word& largest);
Word FreeBlock(Word segment);
Word ResizeBlock(Word segment, Word paragraphs, Word& largest);

// The largest free block: its segment and size (0 and 0 when there is none).
struct FreeBlockInfo {
  Word segment = 0;
  Word size = 0;
};
FreeBlockInfo LargestFreeBlock();
