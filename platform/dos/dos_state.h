#pragma once
// What the emulated DOS keeps between calls: drives, handles, the transfer
// address, the current process and the attributes the host cannot store.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/short_string.h"
#include "platform/machine/types.h"

// DOS's own data below the first memory control block: the media descriptor
// bytes (one per drive letter) and the transfer area used before a process exists.
constexpr Word DosDataSegment = 0x0070;
constexpr Word MediaBytesOffset = 0x0000;
constexpr Word DefaultDtaOffset = 0x0080;
constexpr Word FirstMcbSegment = 0x0100;
constexpr Word DosOwner = 0x0008;  // owner word of DOS's own blocks

constexpr std::size_t HandleCount = 20;

enum class HandleKind : Byte { Closed, File, Console, Null, Printer, EmsDevice, UnconnectedPort };

struct DosHandle {
  HandleKind kind = HandleKind::Closed;
  int hostFd = -1;
  bool raw = false;   // devices: cooked (stops at 1Ah) or raw
  Byte access = 2;    // 0 read, 1 write, 2 both
  Byte drive = 0;     // files: 0 for A:
  bool hostDevice = false;  // a file that is a character device on the host
  std::string hostPath;
};

struct DosState {
  std::vector<DriveConfig> drives;  // currentDirectory kept up to date
  char currentDrive = 'C';
  std::array<DosHandle, HandleCount> handles;
  FarPtr dta;
  Word currentPsp = DosOwner;
  // Hidden, system and archive bits by host path; the read-only bit is the host's.
  std::map<std::string, Byte> attributes;
  Byte lastExitCode = 0;
  Word childParagraphs = 0x1000;
  bool childStaysResident = false;
};
extern DosState Dos;

// DOS error codes as AX carries them with the carry flag set.
enum DosErrorCode : Word {
  ErrorInvalidFunction = 1,
  ErrorFileNotFound = 2,
  ErrorPathNotFound = 3,
  ErrorTooManyOpenFiles = 4,
  ErrorAccessDenied = 5,
  ErrorInvalidHandle = 6,
  ErrorMcbDestroyed = 7,
  ErrorNotEnoughMemory = 8,
  ErrorInvalidBlock = 9,
  ErrorBadFormat = 11,
  ErrorInvalidAccess = 12,
  ErrorInvalidData = 13,
  ErrorInvalidDrive = 15,
  ErrorNoMoreFiles = 18,
  ErrorWriteFault = 29,
  ErrorFileExists = 80,
};

inline void DosFail(Registers& regs, Word error) {
  regs.ax = error;
  regs.set_carry(true);
}
inline void DosSucceed(Registers& regs) { regs.set_carry(false); }

// The drive of a letter, or null when the machine has none.
DriveConfig* FindDrive(char letter);

// A DOS function: its number in AH and the handler that answers it.
struct DosFunction {
  Byte function;
  InterruptHandler handler;
};
