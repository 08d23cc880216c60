// The colour adapter's mode-control port 3D8h and status port 3DAh.
#include "platform/machine/cga_ports.h"

#include "platform/machine/machine_reset_steps.h"
#include "platform/machine/ports.h"

namespace {
Byte modeControl = 0x29;
Word statusReads = 0;

// The register only: the BIOS's copy in its data area stays as it was.
void WriteModeControl(Word, Byte value) { modeControl = value; }

// Retraces as an endless beam would give them, one step per read: every other
// read inside a horizontal retrace, and the last two of every sixteen inside the
// vertical retrace (horizontal bit set too), so any wait for either ends soon.
Byte ReadStatus(Word) {
  Word step = statusReads++ % 16;
  if (step >= 14) return 0x09;
  return (step & 1) ? 0x01 : 0x00;
}
}  // namespace

void ResetCgaPorts(AdapterProfile adapter) {
  modeControl = 0x29;
  statusReads = 0;
  if (adapter == AdapterProfile::Mda) return;  // a monochrome adapter has its ports at 3Bxh
  RegisterPort(CgaModeControlPort, nullptr, WriteModeControl);
  RegisterPort(CgaStatusPort, ReadStatus, nullptr);
}

Byte CgaModeControl() { return modeControl; }
void CgaSetModeControl(Byte value) { modeControl = value; }
