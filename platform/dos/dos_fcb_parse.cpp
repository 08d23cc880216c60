// Interrupt 21h function 29h: parse a file name at DS:SI into the file control
// block at ES:DI. AL bit 0 skips leading separators; bits 1 to 3 keep the
// drive, name and extension of the block when the text gives none. AL becomes
// 0, 1 when the name has wildcards, FFh for an invalid drive; DS:SI points
// behind the name.
#include "platform/dos/dos_fcb_names.h"
#include "platform/dos/dos_functions.h"
#include "platform/machine/memory.h"

namespace {

constexpr Byte SkipSeparators = 0x01;
constexpr Byte KeepDrive = 0x02;
constexpr Byte KeepName = 0x04;
constexpr Byte KeepExtension = 0x08;

bool IsBlank(Byte c) { return c == ' ' || c == '\t'; }
bool IsLeadingSeparator(Byte c) { return c == ':' || c == ';' || c == ',' || c == '=' || c == '+'; }

// Reads a field of width bytes into the block; the rest of the field is blanks,
// or "?" after a "*". True when a character was given.
bool ParseField(FarPtr& at, Byte* field, std::size_t width, bool& wildcards) {
  std::size_t filled = 0;
  bool given = false;
  for (Byte c = PeekByte(at); !IsFcbTerminator(c); c = PeekByte(at)) {
    given = true;
    at = Offset(at, 1);
    if (c == '*') {
      wildcards = true;
      while (filled < width) field[filled++] = '?';
      continue;
    }
    if (c == '?') wildcards = true;
    if (filled < width) field[filled++] = UpCase(c);
  }
  if (given) {
    while (filled < width) field[filled++] = ' ';
  }
  return given;
}

void ParseFileName(Registers& regs) {
  Byte options = regs.al();
  FarPtr at = Ptr(regs.ds, regs.si);
  Byte* fcb = HostAddress(Ptr(regs.es, regs.di));
  while (IsBlank(PeekByte(at))) at = Offset(at, 1);
  if ((options & SkipSeparators) && IsLeadingSeparator(PeekByte(at))) {
    at = Offset(at, 1);
    while (IsBlank(PeekByte(at))) at = Offset(at, 1);
  }
  Byte result = 0;
  Byte first = PeekByte(at);
  if (PeekByte(Offset(at, 1)) == ':' && UpCase(first) >= 'A' && UpCase(first) <= 'Z') {
    Byte drive = Byte(UpCase(first) - 'A' + 1);
    if (FindDrive(char(UpCase(first))) == nullptr) result = 0xFF;
    fcb[0] = drive;
    at = Offset(at, 2);
  } else if (!(options & KeepDrive)) {
    fcb[0] = 0;
  }
  bool wildcards = false;
  FcbName name{};
  name.fill(' ');
  bool nameGiven = ParseField(at, name.data(), 8, wildcards);
  bool extensionGiven = false;
  if (PeekByte(at) == '.') {
    at = Offset(at, 1);
    extensionGiven = ParseField(at, name.data() + 8, 3, wildcards);
  }
  if (nameGiven || !(options & KeepName)) std::copy(name.begin(), name.begin() + 8, fcb + 1);
  if (extensionGiven || !(options & KeepExtension)) std::copy(name.begin() + 8, name.end(), fcb + 9);
  if (result == 0 && wildcards) result = 1;
  regs.set_al(result);
  regs.si = at.offset;
}

constexpr DosFunction Functions[] = {
    {0x29, ParseFileName},
};

}  // namespace

const std::span<const DosFunction> FcbFunctions = Functions;
