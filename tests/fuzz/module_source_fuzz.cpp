// The content builder's source parser on any text. The builder refuses it with a
// message naming a line of the text, or builds blocks that the store reads back
// line for line and that decode to a source building the same blocks again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/headless/headless.h"
#include "platform/machine/machine.h"
#include "store/line_access.h"
#include "tests/fuzz/fuzz_require.h"
#include "tests/support/place_content.h"
#include "tools/content_builder.h"
#include "tools/generated_source.h"
#include "tools/module_source.h"
#include "tools/record_bytes.h"

namespace {

constexpr std::string_view FileName = "fuzz.txt";

int SourceLineCount(std::string_view text) {
  int lines = 0;
  for (std::size_t start = 0; start < text.size(); ++lines) {
    std::size_t end = text.find('\n', start);
    start = end == text.npos ? text.size() : end + 1;
  }
  return lines;
}

// "fuzz.txt:N: what" with N one of the text's lines.
void CheckRefusal(const std::string& error, std::string_view text) {
  std::string prefix = std::string(FileName) + ":";
  FUZZ_REQUIRE(error.starts_with(prefix), "a refusal without the file name: " + error);
  std::size_t at = prefix.size(), digits = 0;
  long line = 0;
  while (at + digits < error.size() && error[at + digits] >= '0' && error[at + digits] <= '9' && digits < 9)
    line = line * 10 + (error[at + digits++] - '0');
  FUZZ_REQUIRE(digits > 0 && error.compare(at + digits, 2, ": ") == 0 && error.size() > at + digits + 2,
          "a refusal without its line and reason: " + error);
  FUZZ_REQUIRE(line >= 1 && line <= SourceLineCount(text), "a refusal naming a line the text does not have: " + error);
}

// What the store gives for a line: tabs as 8 blanks, highlight codes kept or dropped.
String ExpectedText(const Bytes& text, bool keepHighlightCodes) {
  std::string expanded;
  for (Byte b : text) {
    if (b == Tab)
      expanded.append(TabWidth, ' ');
    else if (keepHighlightCodes || !InHighlightCodes(b))
      expanded.push_back(char(b));
  }
  FUZZ_REQUIRE(expanded.size() <= String::capacity, "a line expands beyond 255 characters");
  return String(expanded);
}

// The line table: every line ends with a carriage return inside its bank, and
// the lines of a bank follow each other without gaps.
void CheckLayout(const ModuleBlocks& blocks, const BuildOutcome& outcome, std::size_t bank1Limit) {
  const std::vector<Byte>& record = blocks.indexRecord;
  FUZZ_REQUIRE(record.size() == sizeof(IndexRecord), "an index record of the wrong size");
  FUZZ_REQUIRE(blocks.textBank1.size() == TextBankSize && blocks.textBank2.size() == TextBankSize,
          "a text bank of the wrong size");
  FUZZ_REQUIRE(outcome.stats.bank1Bytes <= std::min(bank1Limit, TextBankSize), "bank 1 fills beyond its limit");
  FUZZ_REQUIRE(outcome.stats.bank2Bytes <= TextBankSize, "bank 2 overflows");
  Word lines = GetWord(record, WordSlot(RECORD_FIELD(LineTable), 0));
  Word bank1Last = GetWord(record, WordSlot(RECORD_FIELD(BankLastLine), 0));
  Word bank2Last = GetWord(record, WordSlot(RECORD_FIELD(BankLastLine), 1));
  FUZZ_REQUIRE(bank1Last <= lines && (bank2Last == 0 || bank2Last == lines) && (bank1Last == lines || bank2Last == lines),
          "the banks' last lines do not cover the module");
  std::size_t expectedOffset[2] = {0, 0};
  for (Word n = 1; n <= lines; ++n) {
    int bank = n <= bank1Last ? 0 : 1;
    const std::vector<Byte>& bytes = bank == 0 ? blocks.textBank1 : blocks.textBank2;
    std::size_t offset = GetWord(record, WordSlot(RECORD_FIELD(LineTable), n));
    FUZZ_REQUIRE(offset == expectedOffset[bank], "line " + std::to_string(n) + " does not follow the line before it");
    std::size_t end = offset;
    while (end < bytes.size() && bytes[end] != LineEnd) ++end;
    FUZZ_REQUIRE(end < (bank == 0 ? outcome.stats.bank1Bytes : outcome.stats.bank2Bytes),
            "line " + std::to_string(n) + " runs beyond its bank's bytes in use");
    expectedOffset[bank] = end + 1;
  }
  FUZZ_REQUIRE(expectedOffset[0] == outcome.stats.bank1Bytes && expectedOffset[1] == outcome.stats.bank2Bytes,
          "the banks' bytes in use differ from their lines");
}

// The blocks placed in the emulated memory as start-up places them, read back
// through the store: every line as the source gave it, the sections in order.
void CheckReadBack(const ModuleBlocks& blocks, std::string_view text) {
  ModuleSource module = ReadModuleSource(text, FileName);
  ResetMachine(MachineConfig{});
  InstallHeadlessHost({});
  EmbeddedContent content = ContentOf(blocks);
  PlaceContentForTest(content);
  FUZZ_REQUIRE(TotalLines == module.lines.size(), "the line count differs from the source's lines");
  String line;
  std::size_t sectionsSeen = 0;
  for (Word n = 1; n <= TotalLines; ++n) {
    const ManuscriptLine& source = module.lines[n - 1];
    for (bool keep : {true, false}) {
      LineText(n, line, keep);
      FUZZ_REQUIRE(line == ExpectedText(source.text, keep),
              "line " + std::to_string(n) + " reads back as \"" + line.Str() + "\"");
    }
    if (source.sectionStart) {
      FUZZ_REQUIRE(sectionsSeen < Index().SectionStartCount && Index().SectionStarts[sectionsSeen] == n,
              "section start " + std::to_string(sectionsSeen + 1) + " is not line " + std::to_string(n));
      ++sectionsSeen;
    }
  }
  Byte count = Index().SectionStartCount;
  FUZZ_REQUIRE(count == sectionsSeen && count == Index().SectionCount && count == module.sectionTitles.size(),
          "the section counts differ");
  for (Byte i = 0; i < count; ++i) {
    Word start = Index().SectionStarts[i];
    FUZZ_REQUIRE(start >= 2 && start <= TotalLines && (i == 0 || start > Index().SectionStarts[i - 1]),
            "section starts out of order or range");
    LineText(Word(start - 1), line, true);
    FUZZ_REQUIRE(line.View() == "~", "no page mark before section " + std::to_string(i + 1));
  }
}

void CheckRoundTrip(const ModuleBlocks& blocks, const BuildOptions& options) {
  std::string decoded = DecodeModule(blocks);
  BuildOutcome again = BuildModule(decoded, FileName, options);
  FUZZ_REQUIRE(again.blocks.has_value(), "the decoded source is refused: " + again.error + "\n" + decoded);
  FUZZ_REQUIRE(again.blocks->indexRecord == blocks.indexRecord, "the decoded source builds another index record\n" + decoded);
  FUZZ_REQUIRE(again.blocks->textBank1 == blocks.textBank1 && again.blocks->textBank2 == blocks.textBank2,
          "the decoded source builds other text banks\n" + decoded);
  FUZZ_REQUIRE(DecodeModule(*again.blocks) == decoded, "decoding the rebuilt module gives another source");
}

// The deliverable's generated source carries the same blocks (what --decode reads from a built module).
void CheckGeneratedSource(const ModuleBlocks& blocks) {
  std::string generated = GeneratedSource(blocks, FileName);
  std::optional<ModuleBlocks> carried = BlocksFromGeneratedSource(generated);
  FUZZ_REQUIRE(IsGeneratedSource(generated) && carried.has_value(), "the generated source is not read back");
  FUZZ_REQUIRE(carried->indexRecord == blocks.indexRecord && carried->textBank1 == blocks.textBank1 &&
              carried->textBank2 == blocks.textBank2,
          "the generated source carries other blocks");
}

}  // namespace

// The first byte chooses bank 1's limit (odd values a small one, so that short
// sources reach bank 2) and, by its bits 1 to 3, the check of the generated
// source (when they are all three set, as it is slow); the rest is the source text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  BuildOptions options;
  if (data[0] & 1) options.bank1Limit = std::size_t(data[0] >> 1) * 8;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  BuildOutcome outcome = BuildModule(text, FileName, options);
  if (!outcome.blocks) {
    CheckRefusal(outcome.error, text);
    return 0;
  }
  CheckLayout(*outcome.blocks, outcome, options.bank1Limit);
  CheckReadBack(*outcome.blocks, text);
  CheckRoundTrip(*outcome.blocks, options);
  if ((data[0] & 14) == 14) CheckGeneratedSource(*outcome.blocks);
  return 0;
}
