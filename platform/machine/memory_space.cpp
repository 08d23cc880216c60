/*
 * Backs emulated memory with one static array, zeroed in place.
 */
#include "platform/machine/memory.h"

#include <cstring>

#include "platform/machine/machine_reset_steps.h"

namespace {
Byte addressSpace[AddressSpaceBytes];
}  // namespace

// FFFF:FFFF gives index 10FFEFh, the array's last byte.
Byte* HostAddress(FarPtr p) { return addressSpace + Linear(p); }

void ClearAddressSpace() { std::memset(addressSpace, 0, sizeof addressSpace); }
