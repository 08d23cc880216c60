// Prints a built module back as its source: the settings first, then the lines,
// with "@section" in place of the "~" line before every section.
#include <string>

#include "tools/content_builder.h"
#include "tools/line_markup.h"
#include "tools/record_bytes.h"

namespace {

// The line's bytes with its text codes expanded; tabs and codes stay as bytes.
Bytes LineBytes(const ModuleBlocks& blocks, Word n, bool textCodes) {
  // Finds line n through the index record and copies its bytes up to the line end. Line numbers
  // start at 1, and n must not exceed the count in slot 0 of the line table.
  const std::vector<Byte>& record = blocks.indexRecord;
  bool inBank1 = n <= GetWord(record, WordSlot(RECORD_FIELD(BankLastLine), 0));
  const std::vector<Byte>& bank = inBank1 ? blocks.textBank1 : blocks.textBank2;
  const Byte* position = bank.data() + GetWord(record, WordSlot(RECORD_FIELD(LineTable), n));
  // The mark has a meaning only when text codes are on; with them off, a leading 01h is part of
  // the text.
  bool raw = textCodes && *position == RawLineByte;
  if (raw) ++position;
  Bytes text;
  for (; *position != LineEnd; ++position) {
    // A raw line is copied unchanged, since its bytes in the code range are characters of its own.
    if (textCodes && !raw && InTextCodeSet(*position)) {
      std::string_view entry = TextCodeTable[*position - FirstTextCode].View();
      text.insert(text.end(), entry.begin(), entry.end());
    } else {
      text.push_back(*position);
    }
  }
  return text;
}

void Setting(std::string& out, std::string_view name, const std::string& value) {
  // An empty value leaves out the blank too, and the reader takes a bare "@label" as an empty
  // string.
  out.append("@").append(name).append(value.empty() ? "" : " ").append(value).append("\n");
}

}  // namespace

std::string DecodeModule(const ModuleBlocks& blocks) {
  const std::vector<Byte>& record = blocks.indexRecord;
  std::string out;
  bool textCodes = GetByte(record, RECORD_FIELD(TextCodesFlag)) != 0;
  Setting(out, "label", PlainTextUtf8(GetString(record, RECORD_FIELD(ModuleLabel))));
  for (std::size_t k = 0; k < GetByte(record, RECORD_FIELD(BannerLineCount)); ++k)
    Setting(out, "banner", PlainTextUtf8(GetString(record, StringSlot(RECORD_FIELD(BannerLines), MaxBannerLength, k))));
  for (std::size_t i = 0; i < GetByte(record, RECORD_FIELD(InfoLineCount)); ++i)
    Setting(out, "info", PlainTextUtf8(GetString(record, StringSlot(RECORD_FIELD(InfoLines), MaxInfoLength, i))));
  Setting(out, "indent", std::to_string(GetByte(record, RECORD_FIELD(Indent))));
  Setting(out, "colour-scheme", std::to_string(GetByte(record, RECORD_FIELD(ColourScheme))));
  Setting(out, "menu-colours", std::to_string(GetByte(record, RECORD_FIELD(MenuColourScheme))));
  Setting(out, "text-codes", textCodes ? "on" : "off");
  static constexpr const char* Outputs[] = {"none", "print", "file", "both"};
  // The mask keeps the index within the four names, whose order matches the reader's choices.
  Setting(out, "output", Outputs[GetByte(record, RECORD_FIELD(OutputPermission)) & 3]);

  Word lines = GetWord(record, WordSlot(RECORD_FIELD(LineTable), 0));
  std::size_t sections = GetByte(record, RECORD_FIELD(SectionStartCount));
  std::size_t nextSection = 0;
  for (Word n = 1; n <= lines; ++n) {
    // Becomes 0 after the last section, which no line number equals.
    Word nextStart = nextSection < sections ? GetWord(record, WordSlot(RECORD_FIELD(SectionStarts), nextSection)) : 0;
    Bytes text = LineBytes(blocks, n, textCodes);
    if (n + 1 == nextStart && text == Bytes{PageMark}) continue;
    if (n == nextStart) {
      Bytes title = GetString(record, StringSlot(RECORD_FIELD(SectionTitles), MaxTitleLength, nextSection));
      Setting(out, "section", PlainTextUtf8(title));
      ++nextSection;
    }
    // The first line of a section is printed as well, after its directive.
    out.append(LineMarkup(text)).append("\n");
  }
  return out;
}
