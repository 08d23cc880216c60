/*
 * Sets up the simulated PC in two stages. The constructor makes drive D:'s folder and a default
 * configuration without EMS; a test adjusts config, then Start hands it to ResetMachine and
 * creates the process. Drives and EMS settings therefore belong before Start, which a test may
 * call repeatedly.
 */
#include "exec_machine.h"

#include "exec/launcher.h"
#include "exec/swap_space.h"
#include "exec/swapped_exec.h"
#include "platform/machine/memory.h"
#include "platform/process/process.h"
#include "tests/support/scratch_folder.h"
#include "viewer/main_program.h"

namespace {

// An image of 1,472 paragraphs: with the data, the stack and the empty heap
// behind it the region up to the top of the heap is 32,768 bytes.
std::vector<Byte> ImageBytes() {
  std::vector<Byte> bytes(1472 * 16);
  // The added i >> 9 makes each 512-byte stretch differ from the others: byte 0 is 0, byte 512 is
  // 1. Data restored a sector off would show.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = Byte(i * 7 + (i >> 9));
  return bytes;
}

FarPtr ImageAddress;

// Scratch for the tests' strings, in DOS's own area below every block.
constexpr Word ScratchSegment = 0x0080;

}  // namespace

ExecMachine::ExecMachine() {
  root = EmptyFolderForThisTest("exec");
  std::filesystem::create_directories(root / "D");
  DriveConfig d;
  d.letter = 'D';
  d.hostRoot = (root / "D").string();
  config.drives = {d};
  config.currentDrive = 'D';
  config.ems.present = false;
}

ExecMachine::~ExecMachine() {
  // The installed services point at the members files and processes, so they are replaced before
  // those members are destroyed.
  InstallHost(HostServices{});
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

std::filesystem::path ExecMachine::AddDrive(char letter, bool fixed, const std::string& currentDirectory) {
  std::filesystem::path folder = root / std::string(1, letter);
  std::filesystem::create_directories(folder);
  DriveConfig drive;
  drive.letter = letter;
  drive.hostRoot = folder.string();
  drive.fixed = fixed;
  drive.currentDirectory = currentDirectory;
  config.drives.push_back(drive);
  return folder;
}

void ExecMachine::Start() {
  InstallHost(HostServices{nullptr, nullptr, &files, &processes, nullptr});
  ResetMachine(config);
  static const std::vector<Byte> image = ImageBytes();
  const StaticBlock blocks[] = {{image, &ImageAddress}};
  CreateProcess(ViewerLoadImage(blocks));
  SwapUnitInit();
  ExecHook = ExecWithSwap;
  PrepareSwapHook = PrepareSwapSpace;
  ReleaseSwapHook = ReleaseSwapSpace;
  UseEms = 1;
  // The launcher advances the digit in this name and keeps it, so each start puts it back to 1.
  SwapNameTemplate = "zqswap1.$$$";
}

std::filesystem::path ExecMachine::MakeFile(const std::string& relative, const std::string& content) const {
  return WriteFileBytes(root / relative, content);
}

String& StringInMemory(Word offset, const std::string& text) {
  // Offset 0 lies at linear address 0x800. A later call with the same offset overwrites the string
  // an earlier reference still names.
  String& s = *FarAs<String>(Ptr(ScratchSegment, offset));
  s = text;
  return s;
}
