#pragma once
// What the run time's own files share: its data areas in emulated memory (DOS
// reaches names and buffers only through DS:DX), the I/O status, and the nominal
// addresses of its code.
#include <string>
#include <string_view>

#include "platform/machine/types.h"

// The run time's code lies in the first paragraph after the code the build
// places first (the image's leading part). Its handlers are registered at these offsets, so an
// exchange of the vectors really takes them out of the vector table; the same
// offsets name the routine that reports a run-time error.
enum class RunTimeRoutine : Word {
  DivisionHandler = 0x0000,
  CtrlCHandler = 0x0010,
  CriticalErrorHandler = 0x0020,
  CtrlBreakHandler = 0x0030,  // the console driver's
  RunErrorCall = 0x0100,
  HeapAllocation = 0x0110,
  HeapRelease = 0x0120,
};
FarPtr RunTimeCodeAddress(RunTimeRoutine routine);

// Run-time error reported at the routine's nominal address.
[[noreturn]] void RunErrorAt(Byte code, RunTimeRoutine routine);

// Data areas reserved once at start-up.
constexpr Word PathBufferBytes = 256;
constexpr Word TransferBufferBytes = 256;
constexpr Word DirectoryBufferBytes = 64;
constexpr Word DtaBytes = 44;
constexpr Word ExecBlockBytes = 14;
constexpr Word ExecTailBytes = 128;
constexpr Word FcbBytes = 37;
struct RunTimeData {
  FarPtr path;      // an ASCIIZ name for DOS
  FarPtr transfer;  // bytes on their way to DOS function 40h
  FarPtr directory; // function 47h's answer
  FarPtr dta;       // function 4Eh's answer
  FarPtr execBlock, execTail, fcb1, fcb2;
};
extern RunTimeData RunTimeArea;
void ReserveRunTimeData();

// Puts text, cut to fit, as an ASCIIZ string at the path buffer; returns its address.
FarPtr PutPathName(std::string_view text);
// The ASCIIZ string at p, at most limit characters.
std::string PeekAsciiz(FarPtr p, Word limit);

// DOS function 4400h: the handle's device information word, or false.
bool DeviceInformation(Word handle, Word& info);
// A handle on a character device (bit 7 of the device information).
bool IsCharacterDevice(Word handle);

// The status of the last I/O operation (IOResult reads and clears it).
extern Integer InOutRes;

// Writes bytes through DOS function 40h in transfer-buffer chunks. Returns 0,
// the DOS error code, or 101 when DOS wrote fewer bytes than asked.
Integer DosWriteBytes(Word handle, const Byte* bytes, Word count);

// The 18 vectors the run time takes over, and puts them back at the end.
void RestoreStartupVectors();
