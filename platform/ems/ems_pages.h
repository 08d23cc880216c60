#pragma once
// The expanded memory itself: 16 KiB logical pages held natively per handle, and
// the four physical pages of the 64 KiB frame at E000h in emulated memory.
#include <optional>

#include "platform/machine/machine.h"
#include "platform/machine/types.h"

constexpr Word EmsPageBytes = 16384;
constexpr Byte EmsPhysicalPages = 4;

// EMS statuses as AH carries them.
enum EmsStatus : Byte {
  EmsOk = 0x00,
  EmsInternalError = 0x80,
  EmsInvalidHandle = 0x83,
  EmsNoFreeHandle = 0x85,
  EmsTooManyPages = 0x87,   // more than the driver has at all
  EmsTooFewFree = 0x88,     // more than are free
  EmsZeroPages = 0x89,
  EmsBadLogicalPage = 0x8A,
  EmsBadPhysicalPage = 0x8B,
  EmsMapAlreadySaved = 0x8D,
  EmsNoSavedMap = 0x8E,
};

void ResetEmsPages(const EmsConfig& config);
bool EmsDriverPresent();  // the device EMMXXXX0 exists
const EmsConfig& EmsConfiguration();

Word EmsFreePages();
Word EmsTotalPages();
Byte AllocateEmsPages(Word pages, Word& handle);
Byte FreeEmsPages(Word handle);
Byte MapEmsPage(Word handle, Byte physicalPage, Word logicalPage);
Byte SaveEmsPageMap(Word handle);
Byte RestoreEmsPageMap(Word handle);
