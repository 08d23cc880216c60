#include "exec/resident_data.h"

#include <cstring>
#include <stdexcept>

#include "platform/machine/memory.h"
#include "platform/process/process.h"

static_assert(ResidentDataOffset + sizeof(ResidentSwapDataRecord) <= ResidentBytes,
              "the resident data must end inside the resident part");

ResidentSwapDataRecord& ResidentSwapData() {
  return *FarAs<ResidentSwapDataRecord>(Ptr(PrefixSegment(), ResidentDataOffset));
}

FarPtr SwapRegionStart() { return Ptr(PrefixSegment(), ResidentBytes); }

FarPtr PlaceOf(const void* bytes) {
  const Byte* start = HostAddress(FarPtr{});
  const Byte* at = static_cast<const Byte*>(bytes);
  if (at < start || at >= start + AddressSpaceBytes) {
    throw std::invalid_argument("the bytes do not lie in the PC's memory");
  }
  return FromLinear(LongWord(at - start));
}

void LoadResidentSwapData() {
  ResidentSwapDataRecord& data = ResidentSwapData();
  data = ResidentSwapDataRecord{};
  // The ninth byte is the literal's NUL, which ends the name for DOS.
  std::memcpy(data.EmsDeviceName, "EMMXXXX0", 9);
}
