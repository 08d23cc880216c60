// The one dispatch point of port I/O: 64 Ki ports, each owned by at most one device.
#include <array>
#include <vector>

#include "platform/machine/interrupts.h"
#include "platform/machine/machine_clock.h"
#include "platform/machine/machine_reset_steps.h"
#include "platform/machine/ports.h"

namespace {
struct PortOwner {
  PortReader reader = nullptr;
  PortWriter writer = nullptr;
};
std::array<PortOwner, 0x10000> owners;
// The ports given an owner since the last reset: a reset clears only these,
// which keeps a machine reset cheap for the tests that make thousands.
std::vector<Word> ownedPorts;
constexpr Byte UnownedPortValue = 0xFF;

// A port access takes time, and the timer may tick meanwhile.
void BeforePortAccess() {
  PortAccessElapses();
  ServiceHardwareInterrupts();
}
}  // namespace

void ResetPorts() {
  for (Word port : ownedPorts) owners[port] = PortOwner{};
  ownedPorts.clear();
}

void RegisterPort(Word port, PortReader reader, PortWriter writer) {
  owners[port] = {reader, writer};
  ownedPorts.push_back(port);
}

Byte PortIn(Word port) {
  BeforePortAccess();
  PortReader reader = owners[port].reader;
  return reader ? reader(port) : UnownedPortValue;
}

void PortOut(Word port, Byte value) {
  BeforePortAccess();
  PortWriter writer = owners[port].writer;
  if (writer) writer(port, value);
}
