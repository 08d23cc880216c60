#pragma once
// The viewer as a DOS process: its program segment prefix, its one memory block
// and the load image inside it, and the end of the process.
//
// The block, from its start: the program segment prefix (256 bytes); the resident
// part up to ResidentBytes from the start of the prefix (the main block and the
// start of the swap unit, whose resident data lies in it); then the static blocks
// of the image in the order they were placed (the embedded content); the
// program's initialised data; and, in the 1,201 paragraphs the executable asks
// for beyond its image, the uninitialised data, the stack and the heap.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

constexpr Word ResidentBytes = 2160;          // 135 paragraphs
constexpr Word ExtraParagraphs = 1201;         // asked for beyond the load image
constexpr Word ResidentDataOffset = 0x0400;    // where the swap unit's resident data lies in the prefix's segment
constexpr Word InitialisedDataParagraphs = 0x100;  // the program's initialised data, 4 KiB
constexpr Word UninitialisedDataParagraphs = 0x40; // the first part of the extra paragraphs
constexpr Word StackParagraphs = 0x100;            // 4 KiB of stack below the heap

// A static block of the image: its bytes are copied into the block at start-up.
struct StaticBlock {
  std::span<const Byte> bytes;
  FarPtr* where;  // receives the block's address (offset 0 of its own segment)
};

// Creates the viewer's process on a freshly reset machine: environment block,
// program segment prefix with the command tail built from the configuration's
// arguments, the memory
// block of the load image (the static blocks placed after the resident part)
// plus ExtraParagraphs, the run time's data, stack and heap. Then the run time
// takes over its interrupt vectors.
void CreateProcess(std::span<const StaticBlock> blocks);

// The program's own name in DOS form, stored behind the environment block
// (the run time's ParamStr(0)); by default VIEWER.EXE in the root of the current drive.
void SetProgramName(std::string_view dosPath);

Word PrefixSegment();                 // the program segment prefix
Word LoadImageParagraphs();           // the load image: prefix, resident part, static blocks, data
FarPtr ResidentDataArea();            // PSP:ResidentDataOffset, room up to the swap region
FarPtr SwapRegionStart();             // PSP:ResidentBytes, the first byte after the resident part
// Bytes of the program's own data in emulated memory (module-level variables that
// DOS must reach through DS:DX). Taken from the initialised data area.
FarPtr ReserveData(Word bytes);

// Ends the process at once with the exit code (DOS function 4Ch): no exit procedures.
[[noreturn]] void TerminateProcess(Byte exitCode);

// Thrown by TerminateProcess; the front end catches it, gives the terminal back
// and ends the host process with the code.
struct ProcessExit {
  Byte code;
};
