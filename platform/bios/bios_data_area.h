#pragma once
// Where the BIOS keeps its state in the data area at segment 0040h.
#include "platform/machine/memory.h"

constexpr FarPtr Bda(Word offset) { return Ptr(BiosDataSegment, offset); }

constexpr FarPtr BdaPrinterPorts = Bda(0x08);
constexpr FarPtr BdaEquipment = Bda(0x10);
constexpr FarPtr BdaMemoryKilobytes = Bda(0x13);
constexpr FarPtr BdaShiftFlags = Bda(0x17);
constexpr FarPtr BdaKeyboardHead = Bda(0x1A);
constexpr FarPtr BdaKeyboardTail = Bda(0x1C);
constexpr Word KeyboardBufferFirst = 0x1E;  // offsets in segment 0040h
constexpr Word KeyboardBufferEnd = 0x3E;    // one past the last word
constexpr FarPtr BdaVideoMode = Bda(0x49);
constexpr FarPtr BdaColumns = Bda(0x4A);
constexpr FarPtr BdaPageSize = Bda(0x4C);
constexpr FarPtr BdaPageStart = Bda(0x4E);
constexpr FarPtr BdaCursorPositions = Bda(0x50);  // a word per page: column, then row
constexpr FarPtr BdaCursorShape = Bda(0x60);      // bottom line, then top line
constexpr FarPtr BdaActivePage = Bda(0x62);
constexpr FarPtr BdaCrtcPort = Bda(0x63);
constexpr FarPtr BdaModeControl = Bda(0x65);
constexpr FarPtr BdaTickCount = Bda(0x6C);
constexpr FarPtr BdaMidnightFlag = Bda(0x70);
constexpr FarPtr BdaKeyboardStart = Bda(0x80);
constexpr FarPtr BdaKeyboardStop = Bda(0x82);
constexpr FarPtr BdaRowsMinusOne = Bda(0x84);
constexpr FarPtr BdaCharHeight = Bda(0x85);
