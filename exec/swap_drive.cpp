#include "exec/launch_steps.h"
#include "exec/launcher.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/runtime/runtime.h"

namespace {

constexpr Byte FixedDiskMedia = 0xF8;

// The current directory of drive C:, when C: exists and is a fixed disk.
bool FixedDirectoryOfC(ShortString<80>& cDirectory) {
  String saved;
  GetDir(0, saved);
  ChDir("C:");
  if (IOResult() != 0) return false;
  String current;
  GetDir(0, current);
  bool fixed = DefaultDriveIsFixed();
  ChDir(saved.View());
  IOResult();
  cDirectory = current;
  return fixed;
}

}  // namespace

bool DefaultDriveIsFixed() {
  Registers regs;
  regs.ax = 0x1B00;
  MsDos(regs);
  if (regs.al() == 0xFF) return false;  // an invalid drive: DS:BX points at nothing
  return PeekByte(Ptr(regs.ds, regs.bx)) == FixedDiskMedia;
}

ShortString<3> ChooseSwapRoot() {
  ShortString<80> swapDirectory;
  bool found = DefaultDriveIsFixed() ? false : FixedDirectoryOfC(swapDirectory);
  if (!found) {
    String current;
    GetDir(0, current);
    swapDirectory = current;
  }
  return ShortString<3>(swapDirectory.View().substr(0, 3));
}
