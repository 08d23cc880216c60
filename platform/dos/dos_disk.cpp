// Interrupt 21h, drives and disk space: 0Eh select drive, 19h current drive,
// 1Bh allocation information, 36h free space.
#include <algorithm>

#include "platform/dos/dos_functions.h"
#include "platform/machine/host.h"
#include "platform/machine/memory.h"

namespace {

constexpr Word BytesPerSector = 512;
constexpr Word MaxSectorsPerCluster = 32768;    // what AX holds
constexpr Word MaxSectorsPerClusterAl = 128;    // what AL holds: 64 KiB clusters
constexpr Byte MinimumLastDrive = 5;  // DOS reports at least A: to E:

struct DiskGeometry {
  Word sectorsPerCluster = 0;
  Word freeClusters = 0;
};

// The host's cluster size, made larger while the free clusters would not fit
// in 16 bits, so that large disks (64 KiB clusters and beyond) show all they have.
DiskGeometry GeometryOf(const HostDiskSpace& space, Word maxSectors) {
  LongWord sectors = LongWord(std::clamp<std::uint64_t>(space.clusterBytes / BytesPerSector, 1, maxSectors));
  Word power = 1;
  while (power < sectors) power = Word(power * 2);
  DiskGeometry geometry{power, 0};
  std::uint64_t clusterBytes = std::uint64_t(geometry.sectorsPerCluster) * BytesPerSector;
  while (space.freeBytes / clusterBytes > 0xFFFF && geometry.sectorsPerCluster < maxSectors) {
    geometry.sectorsPerCluster = Word(geometry.sectorsPerCluster * 2);
    clusterBytes *= 2;
  }
  geometry.freeClusters = Word(std::min<std::uint64_t>(space.freeBytes / clusterBytes, 0xFFFF));
  return geometry;
}

// The drive DL names (0 the current drive, 1 A:), or null.
DriveConfig* DriveNumbered(Byte number) {
  return FindDrive(number == 0 ? Dos.currentDrive : char('A' + number - 1));
}

// 0Eh: DL the new current drive (0 for A:); AL the number of drive letters.
void SelectDrive(Registers& regs) {
  if (regs.dl() < 26 && FindDrive(char('A' + regs.dl())) != nullptr) Dos.currentDrive = char('A' + regs.dl());
  Byte last = MinimumLastDrive;
  for (const DriveConfig& drive : Dos.drives) last = std::max<Byte>(last, Byte(UpCase(Byte(drive.letter)) - 'A' + 1));
  regs.set_al(last);
}

// 19h: AL the current drive, 0 for A:.
void CurrentDrive(Registers& regs) { regs.set_al(Byte(Dos.currentDrive - 'A')); }

// 1Bh: the current drive's AL sectors per cluster, CX bytes per sector, DX
// clusters, and DS:BX at its media descriptor byte.
void AllocationInformation(Registers& regs) {
  DriveConfig* drive = DriveNumbered(0);
  auto space = drive != nullptr && Host().files != nullptr ? Host().files->DiskSpace(drive->hostRoot) : std::nullopt;
  if (!space) {
    regs.set_al(0xFF);
    return;
  }
  DiskGeometry geometry = GeometryOf(*space, MaxSectorsPerClusterAl);
  regs.set_al(Byte(geometry.sectorsPerCluster));
  regs.cx = BytesPerSector;
  regs.dx = geometry.freeClusters;
  regs.ds = DosDataSegment;
  regs.bx = Word(MediaBytesOffset + (Dos.currentDrive - 'A'));
}

// 36h: DL the drive (0 current); AX sectors per cluster, BX free clusters,
// CX bytes per sector, DX clusters; AX FFFFh for an invalid drive.
void FreeDiskSpace(Registers& regs) {
  DriveConfig* drive = DriveNumbered(regs.dl());
  auto space = drive != nullptr && Host().files != nullptr ? Host().files->DiskSpace(drive->hostRoot) : std::nullopt;
  if (!space) {
    regs.ax = 0xFFFF;
    return;
  }
  DiskGeometry geometry = GeometryOf(*space, MaxSectorsPerCluster);
  regs.ax = geometry.sectorsPerCluster;
  regs.bx = geometry.freeClusters;
  regs.cx = BytesPerSector;
  regs.dx = geometry.freeClusters;
}

constexpr DosFunction Functions[] = {
    {0x0E, SelectDrive},
    {0x19, CurrentDrive},
    {0x1B, AllocationInformation},
    {0x36, FreeDiskSpace},
};

}  // namespace

const std::span<const DosFunction> DiskFunctions = Functions;
