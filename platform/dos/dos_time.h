#pragma once
// Time stamps in the packed form of DOS directory entries.
#include <cstdint>

#include "platform/machine/types.h"

struct DosDateTime {
  Word date = 0;  // (year - 1980) << 9 | month << 5 | day
  Word time = 0;  // hours << 11 | minutes << 5 | seconds / 2
};
// Seconds since 1970 (UTC); dates before 1980 give 1 January 1980.
DosDateTime DosDateTimeOf(std::int64_t seconds);
