/*
 * Judges blocks read from a built file before they are decoded. IsCompleteBuiltModule tests the
 * block sizes first, then the line count, the settings, the section starts and the lines. The
 * order matters, since later tests index the record with counts that earlier ones have bounded.
 */
#include "tools/built_module_check.h"

#include <algorithm>

#include "tools/record_bytes.h"

namespace {

bool StringFits(const std::vector<Byte>& record, std::size_t at, std::size_t capacity) {
  return GetByte(record, at) <= capacity;
}

// count strings of one array, each within its slot's capacity.
bool StringsFit(const std::vector<Byte>& record, std::size_t field, std::size_t capacity, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k)
    if (!StringFits(record, StringSlot(field, capacity, k), capacity)) return false;
  return true;
}

// Where the bank's last carriage return stands; a line that starts after it
// has none before the bank ends.
std::ptrdiff_t LastLineEnd(const std::vector<Byte>& bank) {
  // In a bank of 10 bytes with its last return at index 6, rend - last is 7 and the result 6. A
  // bank with no return gives -1, which is below every offset, so no line in it passes.
  auto last = std::find(bank.rbegin(), bank.rend(), LineEnd);
  return last == bank.rend() ? -1 : std::ptrdiff_t(bank.rend() - last) - 1;
}

bool SettingsFit(const std::vector<Byte>& record) {
  Byte banners = GetByte(record, RECORD_FIELD(BannerLineCount));
  Byte infos = GetByte(record, RECORD_FIELD(InfoLineCount));
  Byte titles = GetByte(record, RECORD_FIELD(SectionCount));
  // Each count is held to its maximum before its strings are visited; a larger count would take
  // the slots beyond their field.
  return StringFits(record, RECORD_FIELD(ModuleLabel), MaxModuleLabel) && banners <= MaxBannerLines &&
         StringsFit(record, RECORD_FIELD(BannerLines), MaxBannerLength, banners) && infos <= MaxInfoLines &&
         StringsFit(record, RECORD_FIELD(InfoLines), MaxInfoLength, infos) && titles <= MaxSectionTitles &&
         StringsFit(record, RECORD_FIELD(SectionTitles), MaxTitleLength, titles) &&
         GetByte(record, RECORD_FIELD(OutputPermission)) <= OutputBoth;
}

// One start per title, each a line of the module and after the one before.
bool SectionStartsInOrder(const std::vector<Byte>& record, Word lines) {
  Byte starts = GetByte(record, RECORD_FIELD(SectionStartCount));
  if (starts != GetByte(record, RECORD_FIELD(SectionCount))) return false;
  Word previous = 0;
  for (std::size_t i = 0; i < starts; ++i) {
    Word start = GetWord(record, WordSlot(RECORD_FIELD(SectionStarts), i));
    if (start <= previous || start > lines) return false;
    previous = start;
  }
  return true;
}

bool LinesEndInTheirBanks(const ModuleBlocks& blocks, Word lines) {
  const std::vector<Byte>& record = blocks.indexRecord;
  Word bank1Last = GetWord(record, WordSlot(RECORD_FIELD(BankLastLine), 0));
  if (bank1Last > lines) return false;
  std::ptrdiff_t lastEnd[2] = {LastLineEnd(blocks.textBank1), LastLineEnd(blocks.textBank2)};
  for (Word n = 1; n <= lines; ++n) {
    // Slot 0 of the line table is the line count, so line n has slot n. An offset equal to that of
    // the last return is an empty line and passes.
    Word offset = GetWord(record, WordSlot(RECORD_FIELD(LineTable), n));
    if (offset > lastEnd[n <= bank1Last ? 0 : 1]) return false;
  }
  return true;
}

}  // namespace

bool IsCompleteBuiltModule(const ModuleBlocks& blocks) {
  const std::vector<Byte>& record = blocks.indexRecord;
  if (record.size() != sizeof(IndexRecord) || blocks.textBank1.size() != TextBankSize ||
      blocks.textBank2.size() != TextBankSize)
    return false;
  Word lines = GetWord(record, WordSlot(RECORD_FIELD(LineTable), 0));
  return lines <= MaxLines && SettingsFit(record) && SectionStartsInOrder(record, lines) &&
         LinesEndInTheirBanks(blocks, lines);
}
