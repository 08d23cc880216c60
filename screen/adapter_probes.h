#pragma once
// The three BIOS probes that tell an EGA or VGA from the older adapters. The
// screen writer stops at the first that answers; the input unit makes all three.

bool ProbeVideoStateBuffer();   // AX = 1C00h, CX = 0007h: AL comes back as 1Ch
bool ProbeVideoAddressing();    // AX = 1200h, BL = 32h: AL comes back as 12h
bool ProbeEgaInformation();     // AH = 12h, BL = 10h, CX = FFFFh: CX comes back changed
