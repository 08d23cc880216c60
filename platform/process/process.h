#pragma once
// A program as a DOS process: its program segment prefix, its one memory block
// and the load image inside it, and the end of the process.
//
// The block, from its start: the program segment prefix (256 bytes) and the
// code the build places first, up to the image's leadingBytes from the start of
// the prefix; then, from the next paragraph, the run time's code and the static
// blocks of the image in the order they were placed; the program's initialised
// data; and, in the extra paragraphs the executable asks for beyond its image,
// the uninitialised data, the stack and the heap.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/types.h"

constexpr Word InitialisedDataParagraphs = 0x100;  // the program's initialised data, 4 KiB
constexpr Word UninitialisedDataParagraphs = 0x40; // the first part of the extra paragraphs
constexpr Word StackParagraphs = 0x100;            // 4 KiB of stack below the heap

// A static block of the image: its bytes are copied into the block at start-up.
struct StaticBlock {
  std::span<const Byte> bytes;
  FarPtr* where;  // receives the block's address (offset 0 of its own segment)
};

// What the executable tells DOS of its load image. The defaults make a small
// program that has no code of its own before the run time's.
struct LoadImage {
  Word leadingBytes = 256;  // from the start of the prefix to the end of the code placed first
  // The extra allocation of the executable's header: DOS gives the maximum when
  // that much is free, else the largest free block when it holds the minimum.
  Word minExtraParagraphs = 0x1000;
  Word maxExtraParagraphs = 0x1000;
  std::span<const StaticBlock> blocks;
  // Stored behind the environment block (the run time's ParamStr(0)) as a file
  // in the root of the current drive.
  std::string_view fileName = "PROGRAM.EXE";
};

// Creates the program's process on a freshly reset machine: environment block,
// program segment prefix with the command tail built from the configuration's
// arguments, the memory block of the load image plus its extra paragraphs, the
// run time's data, stack and heap. Then the run time takes over its interrupt
// vectors.
void CreateProcess(const LoadImage& image);

Word PrefixSegment();                 // the program segment prefix
Word LoadImageParagraphs();           // the load image: leading part, static blocks, data
FarPtr LeadingPartEnd();              // PSP:leadingBytes, the first byte after the code placed first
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
