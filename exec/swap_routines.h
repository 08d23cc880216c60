#pragma once
// The small DOS and EMS routines of the swap unit.
#include <cstdint>

#include "platform/machine/types.h"

bool CreateSwapFile();
void DeleteSwapFile();

bool EmsPresent();
Word EmsPageFrame();
Word EmsAllocate(Word pages);  // FFFFh when the driver refuses
void EmsFree(Word handle);

char CurrentDriveLetter();
// Drive 0 the default, 1 A:; -1 for an invalid drive. The full product, which
// on large disks goes past the range of 32 bits.
std::int64_t DiskFreeBytes(Byte drive);
