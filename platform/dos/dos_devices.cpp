// Interrupt 21h, devices: 44h input/output control for handles.
#include "platform/dos/dos_functions.h"
#include "platform/dos/dos_handles.h"

namespace {

constexpr Word DeviceBit = 0x0080;
constexpr Word RawBit = 0x0020;
constexpr Word ConsoleInputBit = 0x0001;
constexpr Word ConsoleOutputBit = 0x0002;
constexpr Word NullBit = 0x0004;

Word DeviceInformation(const DosHandle& handle) {
  switch (handle.kind) {
    case HandleKind::File:
      // bits 0-5 the drive, bit 6 clear: not yet written
      return handle.hostDevice ? Word(DeviceBit | (handle.raw ? RawBit : 0)) : handle.drive;
    case HandleKind::Console: return Word(DeviceBit | ConsoleInputBit | ConsoleOutputBit | (handle.raw ? RawBit : 0));
    case HandleKind::Null: return Word(DeviceBit | NullBit | (handle.raw ? RawBit : 0));
    default: return Word(DeviceBit | (handle.raw ? RawBit : 0));
  }
}

// 4400h: DX the device information of handle BX. 4401h: DL sets it for a
// device (DH must be 0); bit 5 chooses raw mode.
void DeviceControl(Registers& regs) {
  DosHandle* handle = OpenHandle(regs.bx);
  if (regs.al() > 1) return DosFail(regs, ErrorInvalidFunction);
  if (handle == nullptr) return DosFail(regs, ErrorInvalidHandle);
  if (regs.al() == 0) {
    regs.dx = DeviceInformation(*handle);
    return DosSucceed(regs);
  }
  if (handle->kind == HandleKind::File && !handle->hostDevice) return DosFail(regs, ErrorInvalidFunction);
  if (regs.dh() != 0) return DosFail(regs, ErrorInvalidData);
  handle->raw = (regs.dx & RawBit) != 0;
  DosSucceed(regs);
}

constexpr DosFunction Functions[] = {
    {0x44, DeviceControl},
};

}  // namespace

const std::span<const DosFunction> DeviceFunctions = Functions;
