// The swap file: created hidden and system, closed, made normal and deleted.
// It is created with "create new file" so that it never replaces a file that
// exists at that moment (another viewer's swap file, say): when the name is
// taken, the next digit is tried, as far as 9.
#include <string_view>

#include "exec/swap_routines.h"
#include "exec/swap_space.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"

namespace {

constexpr Word FileExistsError = 80;
constexpr Word HiddenAndSystem = 6;
constexpr std::string_view SwapSuffix = ".$$$";

Registers CallWithSwapFileName(Word ax, Word cx = 0) {
  FarPtr name = Offset(SwapFileNamePlace(), 1);  // behind the length byte
  Registers regs;
  regs.ax = ax;
  regs.cx = cx;
  regs.ds = name.segment;
  regs.dx = name.offset;
  MsDos(regs);
  return regs;
}

// The digit of a name made from the template ("...zqswap1.$$$" and the NUL),
// raised when it is below 9; false when there is no such digit to raise.
bool RaiseSwapNameDigit() {
  ShortString<80>& name = SwapFileName();
  std::string_view text = name.View();
  if (text.size() < SwapSuffix.size() + 2 || text.back() != '\0') return false;
  text.remove_suffix(1);
  if (!text.ends_with(SwapSuffix)) return false;
  Byte& digit = name[text.size() - SwapSuffix.size()];
  if (digit < '1' || digit > '8') return false;
  ++digit;
  return true;
}

}  // namespace

bool CreateSwapFile() {
  for (;;) {
    Registers regs = CallWithSwapFileName(0x5B00, HiddenAndSystem);
    if (!regs.carry()) {
      SwapFileHandle = regs.ax;
      return true;
    }
    if (regs.ax != FileExistsError || !RaiseSwapNameDigit()) return false;
  }
}

void DeleteSwapFile() {
  Registers regs;
  regs.ax = 0x3E00;
  regs.bx = SwapFileHandle;
  MsDos(regs);
  CallWithSwapFileName(0x4301, 0);
  CallWithSwapFileName(0x4100);
}
