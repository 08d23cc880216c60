#pragma once
// The BIOS's timer interrupt: counts ticks in the data area.
#include <cstdint>

void BiosCountTicks(std::uint64_t ticks);
