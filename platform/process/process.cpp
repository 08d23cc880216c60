// The program's process as DOS would have loaded it: an environment block, then
// one memory block holding the prefix, the code placed first, the static blocks,
// the initialised data and the extra paragraphs (data, stack, heap).
#include "platform/process/process.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/dos/dos_state.h"
#include "platform/machine/interrupts.h"
#include "platform/machine/memory.h"
#include "platform/dos/memory_blocks.h"
#include "platform/process/process_prefix.h"
#include "platform/runtime/runtime.h"

namespace {

constexpr std::size_t EnvironmentLimit = 32768;

Word Prefix = 0;
Word LeadingBytes = 0;
Word ImageParagraphs = 0;
Word DataSegment = 0;
Word DataUsed = 0;

Word ParagraphsFor(std::size_t bytes) { return Word((bytes + 15) / 16); }

bool IsPath(const std::string& entry) { return entry.rfind("PATH=", 0) == 0; }

// Each NAME=value with its zero byte, one zero byte ending the list (all
// there is of it when the list is empty), the word 0001 and the program's name,
// in at most 32 KiB as DOS keeps it: PATH first and always, then each further
// variable that still fits, a longer one left out whole.
std::vector<Byte> EnvironmentBlock(const MachineConfig& config, std::string_view fileName) {
  std::string name = std::string(1, Dos.currentDrive) + ":\\" + std::string(fileName);
  std::size_t tail = 1 + 2 + name.size() + 1;
  if (tail > EnvironmentLimit) throw std::length_error("the program's name does not fit into the DOS environment");
  std::size_t room = EnvironmentLimit - tail;
  std::vector<const std::string*> entries;
  auto path = std::find_if(config.environment.begin(), config.environment.end(), IsPath);
  if (path != config.environment.end()) entries.push_back(&*path);
  for (const std::string& entry : config.environment) {
    if (!IsPath(entry) && !entry.empty()) entries.push_back(&entry);  // an empty one would end the list
  }
  std::vector<Byte> bytes;
  for (const std::string* entry : entries) {
    if (entry->size() + 1 > room - bytes.size()) {
      if (IsPath(*entry)) throw std::length_error("PATH does not fit into the 32 KiB of the DOS environment");
      continue;
    }
    bytes.insert(bytes.end(), entry->begin(), entry->end());
    bytes.push_back(0);
  }
  bytes.push_back(0);
  bytes.push_back(1);  // one string follows: the program's name
  bytes.push_back(0);
  bytes.insert(bytes.end(), name.begin(), name.end());
  bytes.push_back(0);
  return bytes;
}

void ThrowNoMemory() { throw std::runtime_error("not enough conventional memory for the program"); }

Word AllocateOrThrow(Word paragraphs) {
  Word segment = 0, largest = 0;
  if (AllocateBlock(paragraphs, DosOwner, segment, largest) != 0) ThrowNoMemory();
  return segment;
}

// The image with its maximum extra allocation, else all there is when that
// still holds the minimum; gives the block's size.
Word AllocateImageBlock(Word imageParagraphs, const LoadImage& image, Word& segment) {
  Word wanted = Word(std::min<LongWord>(0xFFFF, LongWord(imageParagraphs) + image.maxExtraParagraphs));
  Word largest = 0;
  if (AllocateBlock(wanted, DosOwner, segment, largest) == 0) return wanted;
  if (LongWord(largest) < LongWord(imageParagraphs) + image.minExtraParagraphs) ThrowNoMemory();
  Word size = largest;  // the call below sets largest afresh
  if (AllocateBlock(size, DosOwner, segment, largest) != 0) ThrowNoMemory();
  return size;
}

std::string CommandTail(const std::vector<std::string>& arguments) {
  std::string tail;
  for (const std::string& argument : arguments) tail += " " + argument;
  return tail;
}

// The first two names of the tail into the prefix's file control blocks, as DOS does.
void ParseTailIntoFcbs(Word psp) {
  Registers regs;
  regs.ax = 0x2901;
  regs.ds = psp;
  regs.si = 0x81;
  regs.es = psp;
  regs.di = 0x5C;
  MsDos(regs);
  regs.ax = 0x2901;
  regs.di = 0x6C;
  MsDos(regs);
}

}  // namespace

void CreateProcess(const LoadImage& image) {
  const MachineConfig& config = CurrentMachineConfig();
  std::vector<Byte> environment = EnvironmentBlock(config, image.fileName);
  Word environmentSegment = AllocateOrThrow(ParagraphsFor(environment.size()));
  std::copy(environment.begin(), environment.end(), HostAddress(Ptr(environmentSegment, 0)));

  // The static blocks and the run time's code lie behind the prefix, never over it.
  if (image.leadingBytes < 256) throw std::invalid_argument("a load image's leading part holds at least the program segment prefix");
  LeadingBytes = image.leadingBytes;
  Word leadingParagraphs = ParagraphsFor(LeadingBytes);
  Word blockParagraphs = 0;
  for (const StaticBlock& block : image.blocks) {
    blockParagraphs = Word(blockParagraphs + ParagraphsFor(block.bytes.size()));
  }
  ImageParagraphs = Word(leadingParagraphs + blockParagraphs + InitialisedDataParagraphs);
  Word size = AllocateImageBlock(ImageParagraphs, image, Prefix);
  BlockHeader(Prefix)->owner = Prefix;
  BlockHeader(environmentSegment)->owner = Prefix;

  WritePrefix(Prefix, DosOwner, environmentSegment, Word(Prefix + size), CommandTail(config.arguments));
  Dos.currentPsp = Prefix;
  Dos.dta = Ptr(Prefix, 0x80);
  ParseTailIntoFcbs(Prefix);

  Word segment = Word(Prefix + leadingParagraphs);
  for (const StaticBlock& block : image.blocks) {
    std::copy(block.bytes.begin(), block.bytes.end(), HostAddress(Ptr(segment, 0)));
    *block.where = Ptr(segment, 0);
    segment = Word(segment + ParagraphsFor(block.bytes.size()));
  }
  DataSegment = segment;
  DataUsed = 0;
  std::memset(HostAddress(Ptr(DataSegment, 0)), 0, InitialisedDataParagraphs * 16);

  Word heapSegment = Word(Prefix + ImageParagraphs + UninitialisedDataParagraphs + StackParagraphs);
  RunTimeStartup(Ptr(heapSegment, 0), Ptr(Word(Prefix + size), 0));
}

Word PrefixSegment() { return Prefix; }
Word LoadImageParagraphs() { return ImageParagraphs; }
FarPtr LeadingPartEnd() { return Ptr(Prefix, LeadingBytes); }

FarPtr ReserveData(Word bytes) {
  Word rounded = Word((bytes + 1) & ~1);
  if (LongWord(DataUsed) + rounded > LongWord(InitialisedDataParagraphs) * 16) {
    throw std::length_error("the program's initialised data area is full");
  }
  FarPtr at = Ptr(DataSegment, DataUsed);
  DataUsed = Word(DataUsed + rounded);
  return at;
}
