#pragma once
// Channel 0 of the programmable interval timer, which raises the system tick.
#include <cstdint>

// Ticks channel 0 has raised since the reset.
std::uint64_t PitTicksRaised();
