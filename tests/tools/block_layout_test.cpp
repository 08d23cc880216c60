// The blocks the builder lays out, read byte by byte at the record's offsets.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixture_modules.h"
#include "tools/content_builder.h"
#include "tools/text_packing.h"

namespace {

// Builds small modules from source text and compares the bytes of the index record and the two
// text banks with values written out by hand. Words are read low byte first, so the tests depend
// on the stored layout and not on a record type. Stored follows the line table from a line number
// to its bytes, and most line checks go through it. The last test calls the text packer directly,
// without the builder around it.
Word WordAt(const std::vector<Byte>& bytes, std::size_t at) { return MakeWord(bytes[at + 1], bytes[at]); }

// The stored bytes of line n, carriage return left out.
std::string Stored(const ModuleBlocks& blocks, Word n) {
  // The word at 0x998 is the last line of bank 1; a higher line number is looked up in bank 2.
  const std::vector<Byte>& bank = n <= WordAt(blocks.indexRecord, 0x998) ? blocks.textBank1 : blocks.textBank2;
  std::size_t at = WordAt(blocks.indexRecord, 0x9A6 + 2 * n);
  std::string bytes;
  while (bank[at] != LineEnd) bytes += char(bank[at++]);
  return bytes;
}

struct FieldByte {
  std::size_t offset;
  int value;
  const char* what;
};

TEST(BlockLayout, TheFixtureRecordByteByByte) {
  // The lowered limit makes this small fixture spill into bank 2, so that both banks have lines to
  // check.
  BuildOutcome outcome = BuildModule(FixtureSource(), "fixture_module.txt", BuildOptions{FixtureBank1Limit});
  ASSERT_TRUE(outcome.blocks) << outcome.error;
  const std::vector<Byte>& record = outcome.blocks->indexRecord;
  ASSERT_EQ(record.size(), 36946u);
  const FieldByte fields[] = {
      {0x0000, 2, "Reserved0"},
      {0x0001, 0, "Indent"},
      {0x0002, 5, "ColourScheme"},
      {0x0003, 14, "ModuleLabel length"},
      {0x0004, 'F', "ModuleLabel first character"},
      {0x0003 + 1 + 14, 0x49, "filler behind the label"},
      {0x0022, 3, "BannerLineCount"},
      {0x0023, 17, "banner line 1 length"},
      {0x0023 + 41, 14, "banner line 2 length"},
      {0x0023 + 82 + 1, 'L', "banner line 3 first character"},
      {0x009E, 1, "MenuColourScheme"},
      {0x009F, 3, "SectionCount"},
      {0x00A0, 15, "title 1 length"},
      {0x00A0 + 41 * 2, 8, "title 3 length"},
      {0x00A0 + 41 * 2 + 1, 'B', "title 3 first character"},
      {0x00A0 + 41 * 3, 0x49, "title slot 4, beyond the count"},
      {0x0998, 26, "BankLastLine 1"},
      {0x099A, 29, "BankLastLine 2"},
      {0x099C, 0, "BankLastLine 3"},
      {0x09A4, 0, "BankLastLine 7"},
      {0x09A5, 0, "BankLastLine 7, high byte"},
      {0x09A6, 29, "LineTable 0, the line count"},
      {0x09A6 + 2, 0, "LineTable 1"},
      {0x09A6 + 4, 1, "LineTable 2, behind the empty first line"},
      {0x09A6 + 2 * 27, 0, "LineTable 27, the first line of bank 2"},
      {0x09A6 + 2 * 30, 0x49, "LineTable 30, beyond the count"},
      {0x09A6 + 2 * 16800 + 1, 0x49, "LineTable 16,800"},
      {0x8CE8, 3, "SectionStartCount"},
      {0x8CE9, 3, "SectionStarts 1"},
      {0x8CEB, 12, "SectionStarts 2"},
      {0x8CED, 21, "SectionStarts 3"},
      {0x8CEF, 0x49, "SectionStarts 4, beyond the count"},
      {0x8E01, 1, "TextCodesFlag"},
      {0x8E02, 3, "InfoLineCount"},
      {0x8E03, 25, "info line 1 length"},
      {0x8E03 + 59, 0, "info line 2, empty"},
      {0x8E03 + 59 + 1, 0x49, "filler behind the empty info line"},
      {0x8E03 + 59 * 3, 0x49, "info slot 4, beyond the count"},
      {0x9051, 3, "OutputPermission"},
  };
  for (const FieldByte& f : fields) EXPECT_EQ(record[f.offset], f.value) << f.what << " at " << std::hex << f.offset;

  const ModuleBlocks& blocks = *outcome.blocks;
  // The end of the bank is the offset of its last line, plus that line's stored length, plus one
  // for the carriage return.
  std::size_t bank1End = WordAt(record, 0x9A6 + 2 * 26) + Stored(blocks, 26).size() + 1;
  EXPECT_LE(bank1End, FixtureBank1Limit);
  EXPECT_GT(bank1End + Stored(blocks, 27).size() + 1, FixtureBank1Limit) << "line 27 would have fitted in bank 1";
  // ASSERT stops at the first wrong byte, where EXPECT could print a message for thousands of
  // them.
  for (std::size_t at = bank1End; at < TextBankSize; ++at) ASSERT_EQ(blocks.textBank1[at], ' ') << "bank 1 at " << at;
  std::size_t bank2End = WordAt(record, 0x9A6 + 2 * 29) + Stored(blocks, 29).size() + 1;
  for (std::size_t at = bank2End; at < TextBankSize; ++at) ASSERT_EQ(blocks.textBank2[at], ' ') << "bank 2 at " << at;
}

TEST(BlockLayout, LinesFollowEachOtherWithinTheirBank) {
  ModuleBlocks blocks = BuiltBlocks(FixtureSource(), FixtureBank1Limit);
  for (Word n = 1; n < 29; ++n) {
    if (n == 26) continue;
    EXPECT_EQ(WordAt(blocks.indexRecord, 0x9A6 + 2 * (n + 1)),
              WordAt(blocks.indexRecord, 0x9A6 + 2 * n) + Stored(blocks, n).size() + 1)
        << "line " << n;
  }
}

TEST(BlockLayout, AModuleThatFitsInBankOneLeavesBankTwoEmpty) {
  ModuleBlocks blocks = BuiltBlocks("one\ntwo\n");
  EXPECT_EQ(WordAt(blocks.indexRecord, 0x998), 2);
  // A bank without lines has 0 as its last line, whereas bank 2 of the fixture has 29.
  EXPECT_EQ(WordAt(blocks.indexRecord, 0x99A), 0);
  EXPECT_EQ(blocks.textBank2, std::vector<Byte>(TextBankSize, ' '));
  EXPECT_EQ(blocks.indexRecord[0x9F], 0) << "no sections";
  EXPECT_EQ(blocks.indexRecord[0x8CE8], 0);
}

struct SettingCase {
  std::string directive;
  std::size_t offset;
  int value;
};

TEST(BlockLayout, SettingsReachTheirFields) {
  // The section case brings a text line along because the builder refuses a section without lines.
  // A bare @label stores a text of length 0.
  const SettingCase cases[] = {
      {"@indent 7", 0x0001, 7},           {"@indent 255", 0x0001, 255},
      {"@colour-scheme 0", 0x0002, 0},    {"@colour-scheme 18", 0x0002, 18},
      {"@menu-colours 3", 0x009E, 3},     {"@text-codes off", 0x8E01, 0},
      {"@output none", 0x9051, 0},        {"@output print", 0x9051, 1},
      {"@output file", 0x9051, 2},        {"@output both", 0x9051, 3},
      {"@label", 0x0003, 0},              {"@section A\nx", 0x9F, 1},
  };
  for (const SettingCase& c : cases)
    EXPECT_EQ(BuiltBlocks(c.directive + "\n").indexRecord[c.offset], c.value) << c.directive;
  // A source without directives shows the values that the fields take by default.
  ModuleBlocks defaults = BuiltBlocks("x\n");
  EXPECT_EQ(defaults.indexRecord[0x0002], 5);
  EXPECT_EQ(defaults.indexRecord[0x009E], 1);
  EXPECT_EQ(defaults.indexRecord[0x8E01], 1);
  EXPECT_EQ(defaults.indexRecord[0x9051], 3);
}

struct StoredCase {
  std::string source;  // the module; the line looked at is its last
  std::string stored;
};

TEST(BlockLayout, WhichLinesAreRawAndHowTheOthersPack) {
  // A leading 0x01 marks a raw line, whose bytes are not packed: section headings, program markers
  // and lines with characters such as box drawing. A line that itself starts with 0x01 is raw too
  // and so begins with two of them, while 0x01 further in needs no marker. The house character
  // must be raw because its byte 0x7F is also the code for " the ". With text codes off there is
  // neither marker nor packing.
  const StoredCase cases[] = {
      {"@section A\nthe heading", "\x01the heading"},
      {"[X:DIR]the files", "\x01[X:DIR]the files"},
      {"a \u2500\u2500 line", "\x01" "a \xC4\xC4 line"},
      {"{#01}smile", "\x01\x01smile"},
      {"\u263Asmile", "\x01\x01smile"},
      {"xy{#01}", "xy\x01"},
      {"\u2302", "\x01\x7F"},
      {"-C-only here", "-C-\xC5l\xF7\xC0\xC4"},  // "on", "y ", "he", "re"
      {" the x", "\x7Fx"},
      {"DOS", "\xA8"},
      {"{DIR}", "\x06" "DIR\x05"},
      {"@text-codes off\n@section A\n\u2500 the", "\xC4 the"},
      {"@text-codes off\n{#01}x", "\x01x"},
      {"@@ sign", "@\xF9ign"},  // " s"
      {"trailing   ", "t\xE7i\xE9\xD6"},  // "ra", "li", "ng"; the blanks dropped
      {"kept{#20}", "kep\xF5"},  // the escaped blank stays: "t "
  };
  for (const StoredCase& c : cases) {
    ModuleBlocks blocks = BuiltBlocks(c.source + "\n");
    // Entry 0 of the line table is the line count and thus the number of the last line.
    EXPECT_EQ(Stored(blocks, WordAt(blocks.indexRecord, 0x9A6)), c.stored) << c.source;
  }
}

TEST(TextPacking, TakesTheLongestEntryAtEachPosition) {
  // The packer alone keeps a blank at the end, which the builder would have dropped before
  // packing.
  auto pack = [](std::string_view text) {
    Bytes packed = PackWithTextCodes(Bytes(text.begin(), text.end()));
    return std::string(packed.begin(), packed.end());
  };
  EXPECT_EQ(pack(" the "), "\x7F");                // not " t" and "he"
  EXPECT_EQ(pack("the "), "\xAF ");                // "the", then a blank alone
  EXPECT_EQ(pack("x\tthe\x06q"), "x\t\xAF\x06q");  // tabs and highlight codes break a match
  EXPECT_EQ(pack("zq"), "zq");
}

}  // namespace
