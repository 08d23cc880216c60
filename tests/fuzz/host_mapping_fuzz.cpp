// Where the host meets the emulated DOS: the host's environment becomes a DOS
// environment block of at most 32 KiB with PATH first; the host's PATH becomes
// a DOS list of at most 255 characters whose every entry leads back to the
// folder it came from; the folder the program was started in is where a
// relative and a full DOS name lead; and a DOS file name either names no file
// (a character DOS refuses, a path too long) or a file of the drive, never
// waiting on a FIFO. Whatever is written lies in a scratch folder.
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_machine_config.h"
#include "host/posix_files.h"
#include "platform/dos/drive_paths.h"
#include "platform/machine/host.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "platform/runtime/runtime.h"
#include "tests/fuzz/fuzz_require.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t EnvironmentLimit = 32768;
constexpr std::size_t EnvironmentBytesAtMost = 2 << 20;  // what one input may ask for in all
constexpr Word ScratchSegment = 0x0080;                  // DOS's own memory, below every block

const ScratchFolder& Scratch() {
  static const ScratchFolder folder;
  return folder;
}

fs::path Area(const char* name) { return Scratch().path / name; }

bool Inside(const std::string& path) {
  fs::path normal = fs::path(path).lexically_normal();
  fs::path root = Scratch().path.lexically_normal();
  return std::mismatch(root.begin(), root.end(), normal.begin(), normal.end()).first == root.end();
}

// The host's files, read anywhere (the start folder is reached from the
// host's root), written only inside the scratch folder: a write anywhere else
// stops the run before it happens.
struct WritesOnlyInside : PosixFiles {
  static void Require(const std::string& path, const char* operation) {
    FUZZ_REQUIRE(Inside(path), std::string(operation) + " outside the scratch folder: " + path);
  }
  int Open(const std::string& path, Access access) override {
    if (access != Access::Read) Require(path, "open for writing");
    return PosixFiles::Open(path, access);
  }
  int Create(const std::string& path, bool exclusive) override {
    Require(path, "create");
    return PosixFiles::Create(path, exclusive);
  }
  int Unlink(const std::string& path) override {
    Require(path, "unlink");
    return PosixFiles::Unlink(path);
  }
  int MakeDirectory(const std::string& path) override {
    Require(path, "mkdir");
    return PosixFiles::MakeDirectory(path);
  }
  int RemoveDirectory(const std::string& path) override {
    Require(path, "rmdir");
    return PosixFiles::RemoveDirectory(path);
  }
  int Rename(const std::string& from, const std::string& to) override {
    Require(from, "rename");
    Require(to, "rename");
    return PosixFiles::Rename(from, to);
  }
  int SetWritable(const std::string& path, bool writable) override {
    Require(path, "chmod");
    return PosixFiles::SetWritable(path, writable);
  }
};

void StartMachine(const MachineConfig& config) {
  static WritesOnlyInside files;
  InstallHost(HostServices{nullptr, nullptr, &files, nullptr, nullptr});
  ResetMachine(config);
}

void EmptyArea(const fs::path& area) {
  std::error_code ignored;
  fs::remove_all(area, ignored);
  fs::create_directories(area);
}

std::vector<std::string> Entries(const fs::path& area) {
  std::vector<std::string> entries;
  for (auto it = fs::recursive_directory_iterator(area); it != fs::recursive_directory_iterator(); ++it) {
    entries.push_back(it->path().string());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Interrupt 21h with AX and the ASCIIZ name at DS:DX; what DOS reads of a
// longer name than it takes is far less than the room below the first block.
Registers CallWithName(Word ax, std::string_view name) {
  name = name.substr(0, 1000);
  FarPtr at = Ptr(ScratchSegment, 0);
  for (std::size_t i = 0; i < name.size(); ++i) PokeByte(Offset(at, Word(i)), Byte(name[i]));
  PokeByte(Offset(at, Word(name.size())), 0);
  Registers regs;
  regs.ax = ax;
  regs.ds = at.segment;
  regs.dx = at.offset;
  MsDos(regs);
  return regs;
}

void Close(Word handle) {
  Registers regs;
  regs.ax = 0x3E00;
  regs.bx = handle;
  MsDos(regs);
}

// The parts of a text between the separators; none of an empty text.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; !text.empty() && start <= text.size();) {
    std::size_t end = std::min(text.find(separator, start), text.size());
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// A character DOS refuses in one of the names of a path, its separators apart.
bool HoldsRefusedCharacter(std::string_view path) {
  return std::any_of(path.begin(), path.end(), [](char c) { return c != '\\' && c != '/' && RefusedInDosName(c); });
}

std::vector<std::string> HostNamesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& name : folder.lexically_normal().relative_path()) {
    if (!name.empty()) names.push_back(name.string());
  }
  return names;
}

// --- The environment --------------------------------------------------------

bool IsPath(const std::string& entry) { return entry.rfind("PATH=", 0) == 0; }

// Each chunk: a repeat count, then NAME=value; the value is repeated.
std::vector<std::string> EnvironmentOf(const std::vector<std::string>& chunks) {
  std::vector<std::string> environment;
  std::size_t total = 0;
  for (const std::string& chunk : chunks) {
    if (chunk.empty()) continue;
    std::size_t repeat = 1 + std::size_t(Byte(chunk[0])) * 64;
    std::string text = chunk.substr(1);
    std::size_t equals = text.find('=');
    std::string entry = equals == std::string::npos ? text : text.substr(0, equals + 1);
    std::string value = equals == std::string::npos ? std::string() : text.substr(equals + 1);
    for (std::size_t i = 0; i < repeat && total + entry.size() + value.size() < EnvironmentBytesAtMost; ++i) {
      entry += value;
    }
    total += entry.size();
    environment.push_back(entry);
  }
  return environment;
}

void CheckEnvironment(const std::vector<std::string>& chunks) {
  MachineConfig config;
  config.drives = {DriveConfig{'C', Area("env").string(), true, "\\", {}}};
  config.environment = EnvironmentOf(chunks);
  std::string name = "C:\\PROGRAM.EXE";
  std::size_t room = EnvironmentLimit - (4 + name.size());
  auto path = std::find_if(config.environment.begin(), config.environment.end(), IsPath);
  StartMachine(config);
  try {
    CreateProcess({});
  } catch (const std::length_error&) {
    FUZZ_REQUIRE(path != config.environment.end() && path->size() + 1 > room, "an environment that fits was refused");
    return;
  }
  // PATH first, then each further entry in order that still fits.
  std::vector<std::string> expected;
  std::size_t used = 0;
  auto take = [&](const std::string& entry) {
    if (entry.empty() || entry.size() + 1 > room - used) return;
    expected.push_back(entry);
    used += entry.size() + 1;
  };
  if (path != config.environment.end()) take(*path);
  for (const std::string& entry : config.environment) {
    if (!IsPath(entry)) take(entry);
  }
  Word segment = PeekWord(Ptr(PrefixSegment(), 0x2C));
  FUZZ_REQUIRE(PeekWord(Ptr(Word(segment - 1), 3)) <= EnvironmentLimit / 16, "the block passes 32 KiB");
  std::vector<std::string> held;
  Word at = 0;
  while (PeekByte(Ptr(segment, at)) != 0) {
    std::string entry = ReadAsciiz(Ptr(segment, at), EnvironmentLimit - at);
    held.push_back(entry);
    at = Word(at + entry.size() + 1);
  }
  FUZZ_REQUIRE(held == expected, "the block holds " + std::to_string(held.size()) + " entries for " +
                                     std::to_string(expected.size()));
  FUZZ_REQUIRE(ParamStr(0).Str() == name, "the program's name behind the block is \"" + ParamStr(0).Str() + "\"");
  if (path != config.environment.end()) {
    FUZZ_REQUIRE(GetEnv("PATH").View() == std::string_view(*path).substr(5, 255), "the lookup gives another PATH");
  }
}

// --- PATH --------------------------------------------------------------------

// Each chunk: a flags byte, then a folder name below the area. Bit 0 makes the
// folder, bit 1 a sibling of it in capitals, bit 2 lists it relative to the
// start folder.
void CheckPath(const std::vector<std::string>& chunks) {
  fs::path area = Area("path");
  EmptyArea(area);
  std::string list;
  std::vector<std::vector<std::string>> given;  // the host names of each folder
  for (const std::string& chunk : chunks) {
    if (chunk.empty()) continue;
    Byte flags = Byte(chunk[0]);
    std::string name = chunk.substr(1);
    fs::path folder = (area / name).lexically_normal();
    // A ".." may not lead out of the area, and a ":" would split the entry.
    if (!Inside(folder.string()) || name.find(':') != std::string::npos) continue;
    std::error_code ignored;
    if (flags & 1) fs::create_directories(folder, ignored);
    fs::path upper = (area / UpperCase(name)).lexically_normal();
    if ((flags & 2) && Inside(upper.string())) fs::create_directories(upper, ignored);
    list += (list.empty() ? "" : ":") + ((flags & 4) ? name : folder.string());
    given.push_back(HostNamesOf(folder));
  }
  DriveConfig drive;
  drive.exactFolders = {HostNamesOf(area)};
  std::string dos = DosPathList(list, area.string(), drive);
  FUZZ_REQUIRE(dos.size() <= 255, "the DOS PATH has " + std::to_string(dos.size()) + " characters");

  drive.hostRoot = "/";
  drive.currentDirectory = DosDirectory(area.string());
  MachineConfig config;
  config.drives = {drive};
  StartMachine(config);
  std::vector<std::string> entries = Split(dos, ';');
  FUZZ_REQUIRE(entries.size() + 1 == drive.exactFolders.size(), "kept entries and exact folders differ in number");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& entry = entries[i];
    FUZZ_REQUIRE(!entry.empty() && std::count(entries.begin(), entries.end(), entry) == 1,
                 "an entry is empty or repeats");
    std::size_t from = entry.rfind("C:", 0) == 0 ? 2 : 0;
    FUZZ_REQUIRE(!HoldsRefusedCharacter(std::string_view(entry).substr(from)),
                 "the entry \"" + entry + "\" holds a character DOS refuses");
    ResolvedPath resolved = ResolvePath(entry);
    FUZZ_REQUIRE(resolved.error == 0 && resolved.stat && resolved.stat->isDirectory,
                 "the entry \"" + entry + "\" leads to no folder");
    std::vector<std::string> host = HostNamesOf(resolved.hostPath);
    FUZZ_REQUIRE(host == drive.exactFolders[i + 1], "the entry \"" + entry + "\" leads to " + resolved.hostPath);
    FUZZ_REQUIRE(std::find(given.begin(), given.end(), host) != given.end(),
                 "the entry \"" + entry + "\" was not given");
  }
}

// --- The start folder ---------------------------------------------------------

// The first chunk is the start folder below the area; the others are further
// folders beside or on the way to it.
void CheckStartFolder(const std::vector<std::string>& chunks) {
  if (chunks.empty()) return;
  fs::path area = Area("start");
  EmptyArea(area);
  for (std::size_t i = 1; i < chunks.size(); ++i) {
    fs::path other = (area / chunks[i]).lexically_normal();
    std::error_code ignored;
    if (Inside(other.string())) fs::create_directories(other, ignored);
  }
  fs::path start = (area / chunks[0]).lexically_normal();
  if (!Inside(start.string())) return;
  std::error_code failed;
  fs::create_directories(start, failed);
  if (failed || !fs::is_directory(start)) return;
  std::vector<std::string> before = Entries(area);

  MachineConfig config = HostMachineConfig(start.string(), 25);
  StartMachine(config);
  std::string full = DosDirectory(start.string()) + "\\PROBE2.TXT";
  for (const std::string& name : {std::string("probe1.txt"), full}) {
    std::string leaf = name == full ? "PROBE2.TXT" : name;
    auto taken = [&](const fs::directory_entry& entry) {
      return UpperCase(entry.path().filename().string()) == UpperCase(leaf);
    };
    if (std::any_of(fs::directory_iterator(start), fs::directory_iterator(), taken)) continue;
    Registers created = CallWithName(0x3C00, name);
    if (name.size() > 127) {
      FUZZ_REQUIRE(created.carry(), "a name longer than DOS takes was created");
      continue;
    }
    FUZZ_REQUIRE(!created.carry(), "\"" + name + "\" was not created in the start folder");
    Close(created.ax);
    FUZZ_REQUIRE(fs::exists(start / leaf), "\"" + name + "\" was created elsewhere than in " + start.string());
    FUZZ_REQUIRE(!CallWithName(0x4100, name).carry() && Entries(area) == before, "\"" + name + "\" left a file behind");
  }
  Registers current;
  current.ax = 0x4700;
  current.ds = ScratchSegment;
  current.si = 0x200;
  MsDos(current);
  std::string shown = ReadAsciiz(Ptr(ScratchSegment, 0x200), 64);
  FUZZ_REQUIRE(current.carry() == (config.drives[0].currentDirectory.size() > 64), "47h refuses a directory that fits");
  FUZZ_REQUIRE(current.carry() || "\\" + shown == config.drives[0].currentDirectory,
               "47h gives \"" + shown + "\"");
  FUZZ_REQUIRE(!HoldsRefusedCharacter(shown),
               "the current directory holds a character DOS refuses");
}

// --- File names -----------------------------------------------------------------

bool DosRefuses(std::string_view name) {
  if (name.size() > 127) return true;
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  return HoldsRefusedCharacter(name);
}

// Each chunk is a DOS name, created, opened and deleted on a drive whose root
// holds a FIFO and two folders whose names differ only in case.
void CheckFileNames(const std::vector<std::string>& chunks) {
  fs::path area = Area("files");
  EmptyArea(area);
  fs::create_directories(area / "Sub");
  fs::create_directories(area / "SUB");
  ::mkfifo((area / "fifo").c_str(), 0666);
  MachineConfig config;
  config.drives = {DriveConfig{'C', area.string(), true, "\\", {}}};
  StartMachine(config);
  std::vector<std::string> before = Entries(area);
  for (const std::string& name : chunks) {
    Registers created = CallWithName(0x3C00, name);
    std::vector<std::string> after = Entries(area);
    if (DosRefuses(name)) {
      FUZZ_REQUIRE(created.carry() && created.ax == 3, "\"" + name + "\" is no DOS name, yet it was created");
    }
    if (created.carry()) {
      FUZZ_REQUIRE(after == before, "the failed create of \"" + name + "\" left a host file");
      continue;
    }
    Close(created.ax);
    if (after == before) continue;  // a device, or a file that was there
    FUZZ_REQUIRE(after.size() == before.size() + 1, "the create of \"" + name + "\" made more than one file");
    Registers opened = CallWithName(0x3D00, name);
    FUZZ_REQUIRE(!opened.carry(), "\"" + name + "\" was created but does not open");
    Close(opened.ax);
    FUZZ_REQUIRE(!CallWithName(0x4100, name).carry() && Entries(area) == before, "\"" + name + "\" is not deleted");
  }
}

}  // namespace

// The first byte chooses the mapping; the rest, split at its zero bytes, are
// its chunks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> chunks = Split(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), '\0');
  switch (data[0] & 3) {
    case 0: CheckEnvironment(chunks); break;
    case 1: CheckPath(chunks); break;
    case 2: CheckStartFolder(chunks); break;
    case 3: CheckFileNames(chunks); break;
  }
  InstallHost(HostServices{});
  return 0;
}
