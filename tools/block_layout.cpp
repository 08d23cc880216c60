/*
 * Packs the lines of a read module into two fixed-size text banks and records where each line
 * went. LayOutBlocks first has WriteSettings fill in the settings of the index record, then
 * encodes the lines in order with StoredBytes and appends them to the current bank. The line
 * offsets, section starts and last line of each bank go into the same record, which DecodeModule
 * uses to find the lines again. A line that no longer fits bank 2 ends the layout through Refuse.
 */
#include "tools/block_layout.h"

#include <algorithm>

#include "tools/record_bytes.h"
#include "tools/source_error.h"
#include "tools/text_packing.h"

namespace {

// The size test comes first so that std::equal cannot read past the end of a line shorter than the
// marker.
bool IsProgramLine(const Bytes& text) {
  std::string_view marker = ProgramMarker.View();
  return text.size() >= marker.size() && std::equal(marker.begin(), marker.end(), text.begin());
}

// A line is raw where text codes would misread it: bytes 7Fh to FEh of its own,
// a leading 01h that would read as the raw mark, and by convention every
// section's first line and every program line.
bool MustBeRaw(const ManuscriptLine& line) {
  return line.sectionStart || IsProgramLine(line.text) || (!line.text.empty() && line.text[0] == RawLineByte) ||
         std::any_of(line.text.begin(), line.text.end(), InTextCodeSet);
}

Bytes StoredBytes(const ManuscriptLine& line, bool textCodes) {
  Bytes stored;
  if (!textCodes) {
    stored = line.text;
  } else if (MustBeRaw(line)) {
    // The buffer is one byte longer than the text and filled with the raw mark, so copying from
    // offset 1 leaves the mark in front: 41h 42h becomes 01h 41h 42h, then the line end.
    stored.assign(line.text.size() + 1, RawLineByte);
    std::copy(line.text.begin(), line.text.end(), stored.begin() + 1);
  } else {
    stored = PackWithTextCodes(line.text);
  }
  stored.push_back(LineEnd);
  return stored;
}

void WriteSettings(const ModuleSource& module, std::vector<Byte>& record) {
  PutByte(record, RECORD_FIELD(Reserved0), Reserved0Value);
  PutByte(record, RECORD_FIELD(Indent), module.indent);
  PutByte(record, RECORD_FIELD(ColourScheme), module.colourScheme);
  PutString(record, RECORD_FIELD(ModuleLabel), module.label);
  PutByte(record, RECORD_FIELD(BannerLineCount), Byte(module.bannerLines.size()));
  for (std::size_t k = 0; k < module.bannerLines.size(); ++k)
    PutString(record, StringSlot(RECORD_FIELD(BannerLines), MaxBannerLength, k), module.bannerLines[k]);
  PutByte(record, RECORD_FIELD(MenuColourScheme), module.menuColours);
  PutByte(record, RECORD_FIELD(SectionCount), Byte(module.sectionTitles.size()));
  for (std::size_t i = 0; i < module.sectionTitles.size(); ++i)
    PutString(record, StringSlot(RECORD_FIELD(SectionTitles), MaxTitleLength, i), module.sectionTitles[i]);
  PutByte(record, RECORD_FIELD(TextCodesFlag), module.textCodes ? 1 : 0);
  PutByte(record, RECORD_FIELD(InfoLineCount), Byte(module.infoLines.size()));
  for (std::size_t i = 0; i < module.infoLines.size(); ++i)
    PutString(record, StringSlot(RECORD_FIELD(InfoLines), MaxInfoLength, i), module.infoLines[i]);
  PutByte(record, RECORD_FIELD(OutputPermission), module.output);
}

}  // namespace

ModuleBlocks LayOutBlocks(const ModuleSource& module, std::string_view fileName,
                          const BuildOptions& options, BuildStats& stats) {
  ModuleBlocks blocks{std::vector<Byte>(sizeof(IndexRecord), FillerByte),
                      std::vector<Byte>(TextBankSize, BankTailByte), std::vector<Byte>(TextBankSize, BankTailByte)};
  std::vector<Byte>& record = blocks.indexRecord;
  WriteSettings(module, record);

  std::size_t bank1Room = std::min(options.bank1Limit, TextBankSize);
  std::size_t used[2] = {0, 0};
  int bank = 0;
  Word lastLine[2] = {0, 0};
  Word sectionStarts = 0;
  for (std::size_t n = 1; n <= module.lines.size(); ++n) {
    const ManuscriptLine& line = module.lines[n - 1];
    Bytes stored = StoredBytes(line, module.textCodes);
    // Bank 1 is never returned to, even for a shorter line, so each bank holds one unbroken run of
    // line numbers and the decoder can choose the bank from bank 1's last line alone. With a limit
    // of 10 and 8 bytes used, a 4-byte line goes to offset 0 of bank 2.
    if (bank == 0 && used[0] + stored.size() > bank1Room) bank = 1;
    if (bank == 1 && used[1] + stored.size() > TextBankSize)
      Refuse(fileName, line.sourceLine, "the module is too large for the two text banks");
    std::vector<Byte>& bytes = bank == 0 ? blocks.textBank1 : blocks.textBank2;
    std::copy(stored.begin(), stored.end(), bytes.begin() + std::ptrdiff_t(used[bank]));
    // Slot 0 is kept for the line count, so line n has slot n. The offset must be stored before
    // used grows.
    PutWord(record, WordSlot(RECORD_FIELD(LineTable), n), Word(used[bank]));
    used[bank] += stored.size();
    lastLine[bank] = Word(n);
    if (line.sectionStart) PutWord(record, WordSlot(RECORD_FIELD(SectionStarts), sectionStarts++), Word(n));
    stats.unpackedBytes += line.text.size() + 1;
  }
  PutWord(record, WordSlot(RECORD_FIELD(LineTable), 0), Word(module.lines.size()));
  // A bank that received no line keeps 0 here, which is below the first line number.
  PutWord(record, WordSlot(RECORD_FIELD(BankLastLine), 0), lastLine[0]);
  PutWord(record, WordSlot(RECORD_FIELD(BankLastLine), 1), lastLine[1]);
  for (int k = 2; k < BankLimitCount; ++k) PutWord(record, WordSlot(RECORD_FIELD(BankLastLine), k), 0);
  PutByte(record, RECORD_FIELD(SectionStartCount), Byte(sectionStarts));

  stats.lines = int(module.lines.size());
  stats.sections = int(module.sectionTitles.size());
  stats.bank1Bytes = used[0];
  stats.bank2Bytes = used[1];
  return blocks;
}
