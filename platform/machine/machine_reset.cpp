/*
 * Stores the machine's configuration and runs the reset steps from it. The configuration goes in
 * first because ResetBiosDataArea reads it from there, and memory is cleared before the vectors
 * and BIOS data are written into it.
 */
#include "platform/bios/bios_data_area.h"
#include "platform/dos/dos.h"
#include "platform/machine/machine.h"
#include "platform/machine/machine_reset_steps.h"

namespace {
MachineConfig current;

constexpr Word EquipmentMonochrome = 0x0030;
constexpr Word EquipmentColour80 = 0x0020;
constexpr Word EquipmentOnePrinter = 0x4000;
constexpr Word ConventionalKilobytes = 640;
}  // namespace

void ResetBiosDataArea() {
  bool mono = current.adapter == AdapterProfile::Mda;
  // A colour adapter gives 4020h, a monochrome one 4030h.
  PokeWord(BdaEquipment, Word((mono ? EquipmentMonochrome : EquipmentColour80) | EquipmentOnePrinter));
  PokeWord(BdaMemoryKilobytes, ConventionalKilobytes);
}

void ResetMachine(const MachineConfig& config) {
  MachineConfig copy = config;  // config may be the current one
  current = std::move(copy);
  ClearAddressSpace();
  // Must precede ResetPit, which takes the clock's reading as the start of its first cycle.
  ResetMachineClock();
  ResetInterruptVectors();
  ResetInterruptDelivery();
  ResetPorts();
  ResetPit();
  ResetPic();
  ResetCgaPorts(current.adapter);
  ResetBiosDataArea();
  ResetVideoBios(current);
  ResetKeyboardBios();
  ResetPrinterBios();
  ResetDos(current);
  ResetEms(current);
}

const MachineConfig& CurrentMachineConfig() { return current; }
