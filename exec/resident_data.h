#pragma once
// The swap unit's resident data: the record that stays in memory with
// ExecWithSwap while a child runs, laid out byte for byte in the resident part.
#include <cstddef>

#include "platform/machine/types.h"

// The parameter block of DOS load and execute (function 4B00h).
struct ExecParamBlockRecord {
  LeWord EnvSeg;
  LeFarPtr TailPtr;
  LeFarPtr Fcb1Ptr;
  LeFarPtr Fcb2Ptr;
};
static_assert(sizeof(ExecParamBlockRecord) == 14 && alignof(ExecParamBlockRecord) == 1);
static_assert(offsetof(ExecParamBlockRecord, TailPtr) == 0x02);
static_assert(offsetof(ExecParamBlockRecord, Fcb1Ptr) == 0x06);
static_assert(offsetof(ExecParamBlockRecord, Fcb2Ptr) == 0x0A);

// The resident part: the prefix, the main block and the start of the swap unit,
// as the build places them at the low end of the program's memory (135 paragraphs).
constexpr Word ResidentBytes = 2160;
// Where the record lies in the resident part, from the start of the prefix.
constexpr Word ResidentDataOffset = 0x0400;

constexpr Word CommandTailBytes = 128;
constexpr Word ExecPathBytes = 64;
constexpr Word FcbRecordBytes = 16;
constexpr Word PrivateStackBytes = 128;

struct ResidentSwapDataRecord {
  Byte EmsDeviceName[9];
  Byte SwapMedium;  // 1 the EMS pages, 0 the swap file
  LeLong ResidentSwapBytes;
  LeWord ResidentEmsHandle;
  LeWord ResidentFrameSeg;
  LeWord ResidentFileHandle;
  LeWord ResidentPsp;
  LeWord ExecResult;
  LeLong BytesLeft;
  LeWord CallerStack[2];  // stack pointer, then stack segment
  LeFarPtr PathArg;
  LeFarPtr TailArg;
  LeWord SavedBlockSize;
  Byte CommandTail[CommandTailBytes];
  Byte ExecPath[ExecPathBytes];
  Byte Fcb1[FcbRecordBytes];
  Byte Fcb2[FcbRecordBytes];
  ExecParamBlockRecord ExecParamBlock;
  Byte PrivateStack[PrivateStackBytes];
};
static_assert(alignof(ResidentSwapDataRecord) == 1);
static_assert(offsetof(ResidentSwapDataRecord, EmsDeviceName) == 0);
static_assert(offsetof(ResidentSwapDataRecord, SwapMedium) == 9);
static_assert(offsetof(ResidentSwapDataRecord, ResidentSwapBytes) == 10);
static_assert(offsetof(ResidentSwapDataRecord, ResidentEmsHandle) == 14);
static_assert(offsetof(ResidentSwapDataRecord, ResidentFrameSeg) == 16);
static_assert(offsetof(ResidentSwapDataRecord, ResidentFileHandle) == 18);
static_assert(offsetof(ResidentSwapDataRecord, ResidentPsp) == 20);
static_assert(offsetof(ResidentSwapDataRecord, ExecResult) == 22);
static_assert(offsetof(ResidentSwapDataRecord, BytesLeft) == 24);
static_assert(offsetof(ResidentSwapDataRecord, CallerStack) == 28);
static_assert(offsetof(ResidentSwapDataRecord, PathArg) == 32);
static_assert(offsetof(ResidentSwapDataRecord, TailArg) == 36);
static_assert(offsetof(ResidentSwapDataRecord, SavedBlockSize) == 40);
static_assert(offsetof(ResidentSwapDataRecord, CommandTail) == 42);
static_assert(offsetof(ResidentSwapDataRecord, ExecPath) == 170);
static_assert(offsetof(ResidentSwapDataRecord, Fcb1) == 234);
static_assert(offsetof(ResidentSwapDataRecord, Fcb2) == 250);
static_assert(offsetof(ResidentSwapDataRecord, ExecParamBlock) == 266);
static_assert(offsetof(ResidentSwapDataRecord, PrivateStack) == 280);
static_assert(sizeof(ResidentSwapDataRecord) == 408);

// The record in the resident part of the current process.
ResidentSwapDataRecord& ResidentSwapData();
// PSP:ResidentBytes, the first byte after the resident part.
FarPtr SwapRegionStart();
// The emulated address of bytes that lie in the PC's memory (a field of the
// record, a string in the viewer's data or stack); std::invalid_argument for
// bytes elsewhere.
FarPtr PlaceOf(const void* bytes);
// Puts the record as the load image holds it: zeros, then the device name.
void LoadResidentSwapData();
