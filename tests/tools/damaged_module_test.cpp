// A damaged built file is refused as incomplete, never read out of place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/support/fixture_modules.h"
#include "tools/builder_command.h"
#include "tools/built_module_check.h"
#include "tools/generated_source.h"
#include "tools/record_bytes.h"

namespace {

namespace fs = std::filesystem;

// Byte position of word n of the line table in the index record: slot 0 holds the line count, slot
// n the offset of line n within its bank.
std::size_t LineSlot(Word n) { return WordSlot(RECORD_FIELD(LineTable), n); }

Word LineCount(const ModuleBlocks& blocks) { return GetWord(blocks.indexRecord, LineSlot(0)); }

// Entry 0 of BankLastLine is the number of the last line that lies in bank 1; later lines are in
// bank 2.
Word Bank1Last(const ModuleBlocks& blocks) {
  return GetWord(blocks.indexRecord, WordSlot(RECORD_FIELD(BankLastLine), 0));
}

// One way to spoil a complete module: what labels a failing expectation, apply changes the blocks
// in place.
struct Damage {
  const char* what;
  std::function<void(ModuleBlocks&)> apply;
};

// The fixture is complete before the damage, so a refusal can come only from the entry applied.
// Several entries sit just past a limit, such as MaxLines + 1, to pin the limit itself.
const Damage Damages[] = {
    {"a line count above 16,800", [](ModuleBlocks& b) { PutWord(b.indexRecord, LineSlot(0), MaxLines + 1); }},
    {"a line count of FFFFh", [](ModuleBlocks& b) { PutWord(b.indexRecord, LineSlot(0), 0xFFFF); }},
    {"an offset of FC00h", [](ModuleBlocks& b) { PutWord(b.indexRecord, LineSlot(1), 0xFC00); }},
    {"an offset of FFFFh in bank 2",
     [](ModuleBlocks& b) { PutWord(b.indexRecord, LineSlot(LineCount(b)), 0xFFFF); }},
    {"the last line without its carriage return",
     [](ModuleBlocks& b) {
       // Offsets count from the start of the line's own bank, so the bank must be chosen first.
       // The fixture's last line is in bank 2.
       std::vector<Byte>& bank = LineCount(b) <= Bank1Last(b) ? b.textBank1 : b.textBank2;
       // Blanks out the line ends from the start of the last line to the end of the bank, so that
       // no later carriage return can end the line instead.
       std::replace(bank.begin() + GetWord(b.indexRecord, LineSlot(LineCount(b))), bank.end(), LineEnd, Byte(' '));
     }},
    {"a bank 1 with no carriage return",
     [](ModuleBlocks& b) { std::replace(b.textBank1.begin(), b.textBank1.end(), LineEnd, Byte('x')); }},
    {"bank 1 ending after the last line",
     [](ModuleBlocks& b) { PutWord(b.indexRecord, WordSlot(RECORD_FIELD(BankLastLine), 0), LineCount(b) + 1); }},
    {"four banner lines", [](ModuleBlocks& b) { PutByte(b.indexRecord, RECORD_FIELD(BannerLineCount), 4); }},
    {"255 info lines", [](ModuleBlocks& b) { PutByte(b.indexRecord, RECORD_FIELD(InfoLineCount), 255); }},
    {"the last info line longer than its slot",
     [](ModuleBlocks& b) {
       // The count is raised to the maximum so that the last slot is in use; its first byte, the
       // length, then claims 255 characters.
       PutByte(b.indexRecord, RECORD_FIELD(InfoLineCount), MaxInfoLines);
       PutByte(b.indexRecord, StringSlot(RECORD_FIELD(InfoLines), MaxInfoLength, MaxInfoLines - 1), 255);
     }},
    {"a label longer than its slot", [](ModuleBlocks& b) { PutByte(b.indexRecord, RECORD_FIELD(ModuleLabel), 31); }},
    {"a title longer than its slot",
     [](ModuleBlocks& b) { PutByte(b.indexRecord, RECORD_FIELD(SectionTitles), MaxTitleLength + 1); }},
    {"more section starts than titles",
     [](ModuleBlocks& b) { PutByte(b.indexRecord, RECORD_FIELD(SectionStartCount), MaxSectionStarts); }},
    {"57 sections",
     [](ModuleBlocks& b) {
       // Both counts go up together, so that they still agree and the number of sections itself is
       // what is wrong.
       PutByte(b.indexRecord, RECORD_FIELD(SectionCount), MaxSectionTitles + 1);
       PutByte(b.indexRecord, RECORD_FIELD(SectionStartCount), MaxSectionTitles + 1);
     }},
    {"section starts out of order",
     [](ModuleBlocks& b) {
       // The second start becomes equal to the first, which shows that starts must rise strictly:
       // a repeated line is refused too.
       PutWord(b.indexRecord, WordSlot(RECORD_FIELD(SectionStarts), 1),
               GetWord(b.indexRecord, WordSlot(RECORD_FIELD(SectionStarts), 0)));
     }},
    {"a section start after the last line",
     [](ModuleBlocks& b) {
       // Starts are counted from 0, so the last one in use has the index count - 1.
       Byte last = GetByte(b.indexRecord, RECORD_FIELD(SectionStartCount)) - 1;
       PutWord(b.indexRecord, WordSlot(RECORD_FIELD(SectionStarts), last), LineCount(b) + 1);
     }},
    {"an output permission of 4", [](ModuleBlocks& b) { PutByte(b.indexRecord, RECORD_FIELD(OutputPermission), 4); }},
};

class DamagedModule : public testing::Test {
 protected:
  // The process number in the name keeps test programs that run side by side out of each other's
  // folder.
  fs::path folder = fs::temp_directory_path() / ("damaged_module_" + std::to_string(::getpid()));
  std::ostringstream out, err;
  // Built anew for each test, with a bank 1 limit that makes the lines run over into bank 2.
  ModuleBlocks fixture = BuiltBlocks(FixtureSource(), FixtureBank1Limit);

  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the builder's command on the file and gives its exit code. Both streams are emptied
  // first, so that out and err hold the text of this run alone.
  int Decode(const fs::path& path) {
    out.str("");
    err.str("");
    return RunContentBuilder({"--decode", path.string()}, out, err);
  }
  // Writes the blocks as the generated source file, over the one before. The stream is a temporary
  // that closes at the end of its statement, so the file is complete when Decode reads it.
  fs::path WriteBuilt(const ModuleBlocks& blocks) {
    fs::path path = folder / "module_content.cpp";
    std::ofstream(path, std::ios::binary) << GeneratedSource(blocks, "module.txt");
    return path;
  }
};

// Guards the other tests: the entries that aim at bank 2 need a last line there, and a refusal
// means something only if the undamaged fixture is accepted.
TEST_F(DamagedModule, TheFixtureSpansBothBanksAndIsComplete) {
  ASSERT_GT(LineCount(fixture), Bank1Last(fixture));
  EXPECT_TRUE(IsCompleteBuiltModule(fixture));
  EXPECT_EQ(Decode(WriteBuilt(fixture)), 0) << err.str();
}

TEST_F(DamagedModule, IsRefusedAsNotACompleteBuiltModule) {
  for (const Damage& damage : Damages) {
    // A fresh copy for each entry, so that damages do not add up.
    ModuleBlocks damaged = fixture;
    damage.apply(damaged);
    fs::path path = WriteBuilt(damaged);
    EXPECT_EQ(Decode(path), 1) << damage.what;
    EXPECT_EQ(err.str(), path.string() + ": not a complete built module\n") << damage.what;
    // Nothing may be printed before the refusal, not even a part of the decoded text.
    EXPECT_EQ(out.str(), "") << damage.what;
  }
}

// Every byte the decoder reads a count, a length or an offset from, set to
// values at and beyond the limits: the blocks are refused or decode without
// reading outside them (the sanitizer build sees any read that strays).
TEST_F(DamagedModule, NoStructuralByteLeadsTheDecoderAstray) {
  // Positions of single bytes in the index record, beginning with the label's length byte, the
  // counts and the flags.
  std::vector<std::size_t> positions = {RECORD_FIELD(ModuleLabel),     RECORD_FIELD(BannerLineCount),
                                        RECORD_FIELD(SectionCount),    RECORD_FIELD(SectionStartCount),
                                        RECORD_FIELD(InfoLineCount),   RECORD_FIELD(OutputPermission),
                                        RECORD_FIELD(TextCodesFlag)};
  // The length byte of each string slot is taken, whether or not the fixture uses that slot.
  for (std::size_t k = 0; k < MaxBannerLines; ++k)
    positions.push_back(StringSlot(RECORD_FIELD(BannerLines), MaxBannerLength, k));
  for (std::size_t k = 0; k < MaxInfoLines; ++k)
    positions.push_back(StringSlot(RECORD_FIELD(InfoLines), MaxInfoLength, k));
  for (std::size_t k = 0; k < MaxSectionTitles; ++k)
    positions.push_back(StringSlot(RECORD_FIELD(SectionTitles), MaxTitleLength, k));
  // Four bytes are two words: the last line of bank 1 and that of the whole module.
  for (std::size_t at = RECORD_FIELD(BankLastLine); at < RECORD_FIELD(BankLastLine) + 4; ++at) positions.push_back(at);
  // Runs from the line count through the slot one past the last line's, both bytes of each word.
  for (std::size_t at = LineSlot(0); at < LineSlot(LineCount(fixture) + 2); ++at) positions.push_back(at);
  for (std::size_t at = RECORD_FIELD(SectionStarts); at < RECORD_FIELD(SectionStarts) + 2 * MaxSectionStarts; ++at)
    positions.push_back(at);
  int refused = 0, decoded = 0;
  for (std::size_t at : positions) {
    // In the high byte of a word a value weighs 256 times as much: 0xFC there makes an offset of
    // at least FC00h.
    for (Byte value : {0x00, 0x01, 0x0D, 0x41, 0x7F, 0x8D, 0xFC, 0xFF}) {
      ModuleBlocks damaged = fixture;
      PutByte(damaged.indexRecord, at, value);
      // Not every change does harm, since a value may equal the byte already there or still lie in
      // range. Blocks that pass the check must then decode without an exception.
      if (!IsCompleteBuiltModule(damaged)) {
        ++refused;
        continue;
      }
      EXPECT_NO_THROW(DecodeModule(damaged)) << "byte " << at << " = " << int(value);
      ++decoded;
    }
  }
  // Both ways must have been taken, or the loop would have proved nothing about one of them.
  EXPECT_GT(refused, 0);
  EXPECT_GT(decoded, 0);
}

TEST_F(DamagedModule, AFolderOrAFileThatFailsToReadIsNoSource) {
  // Opening this file succeeds and only the read fails, which tells a failed read from a missing
  // file.
  const std::string failsToRead = "/proc/self/mem";  // its first page is never mapped
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{folder.string(), (folder / "out.cpp").string()}, folder.string() + ": is a folder, not a file\n"},
      {{"--decode", folder.string()}, folder.string() + ": is a folder, not a file\n"},
      {{"--stats", folder.string()}, folder.string() + ": is a folder, not a file\n"},
      {{"--decode", failsToRead}, failsToRead + ": cannot be read\n"},
  };
  for (const Case& c : cases) {
    err.str("");
    EXPECT_EQ(RunContentBuilder(c.args, out, err), 1) << c.args[1];
    EXPECT_EQ(err.str(), c.message) << c.args[1];
  }
  // The first case named an output file; a refused source must not leave one behind.
  EXPECT_FALSE(fs::exists(folder / "out.cpp"));
}

}  // namespace
