#pragma once
// Port I/O of the emulated PC. Every access goes through one dispatch point to the
// device that owns the port; an unowned port reads FFh and ignores writes.
#include "platform/machine/types.h"

Byte PortIn(Word port);
void PortOut(Word port, Byte value);

using PortReader = Byte (*)(Word port);
using PortWriter = void (*)(Word port, Byte value);
void RegisterPort(Word port, PortReader reader, PortWriter writer);

// The timer chip and the interrupt controller (their ports are registered by the machine).
constexpr Word PitChannel0Port = 0x40;
constexpr Word PitCommandPort = 0x43;
constexpr Word PicCommandPort = 0x20;
constexpr Word PicMaskPort = 0x21;
constexpr Word CgaModeControlPort = 0x3D8;
constexpr Word CgaStatusPort = 0x3DA;
