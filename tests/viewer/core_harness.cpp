/*
 * Builds modules in memory from a plan, runs the whole viewer on them with scripted keys, and
 * reads the view back from the screen snapshot. BuildModule keeps its blocks in a store that lasts
 * as long as the program, and RunOn points Embedded at one of them before the run. KeyModule
 * writes a ruler into its lines that the readers at the end decode, so the two must agree on the
 * layout.
 */
#include "core_harness.h"

#include <cstring>
#include <deque>
#include <new>

#include "store/content_format.h"
#include "viewer/main_program.h"

namespace {

struct BuiltModule {
  // Filled with 49h instead of zero, so fields that BuildModule does not set are not zero by
  // chance.
  std::vector<Byte> index = std::vector<Byte>(sizeof(IndexRecord), 0x49);
  std::vector<Byte> bank1 = std::vector<Byte>(TextBankSize, ' ');
  std::vector<Byte> bank2 = std::vector<Byte>(TextBankSize, ' ');
  EmbeddedContent content;
};

std::deque<BuiltModule>& Modules() {
  // A deque leaves its elements in place when it grows, so references already given out by
  // BuildModule stay valid.
  static std::deque<BuiltModule> modules;
  return modules;
}

// The ruler starts right after the four digits of the line number.
constexpr int FirstRulerColumn = 5;
constexpr int LastRulerColumn = 220;

// Source column c as a byte that is no special byte of a line ("~" is skipped).
Byte RulerByte(int column) {
  // Column 93 gives '}', while column 94 would give '~' and moves on to 7Fh, as do later columns
  // by one. The last column, 220, becomes FDh and still fits a byte.
  int v = 0x20 + column;
  return Byte(v >= '~' ? v + 1 : v);
}

// The inverse of RulerByte: 7Fh - 21h gives column 94 again.
int RulerColumn(Byte b) { return b > '~' ? b - 0x21 : b - 0x20; }

}  // namespace

const EmbeddedContent& BuildModule(const ModulePlan& plan) {
  BuiltModule& m = Modules().emplace_back();
  auto* record = reinterpret_cast<IndexRecord*>(m.index.data());
  record->Reserved0 = 2;
  record->Indent = plan.indent;
  record->ColourScheme = plan.colourScheme;
  record->ModuleLabel.Assign(plan.label);
  record->BannerLineCount = 0;
  record->MenuColourScheme = 1;
  record->SectionCount = Byte(plan.sections.size());
  record->SectionStartCount = Byte(plan.sections.size());
  for (std::size_t i = 0; i < plan.sections.size(); ++i) {
    record->SectionTitles[i].Assign(plan.sections[i].second);
    record->SectionStarts[i] = plan.sections[i].first;
  }
  record->TextCodesFlag = plan.textCodesFlag;
  record->InfoLineCount = 0;
  record->OutputPermission = plan.outputPermission;

  LineNumber bank1Last = plan.bank1LastLine ? plan.bank1LastLine : LineNumber(plan.lines.size());
  record->BankLastLine[0] = bank1Last;
  record->BankLastLine[1] = LineNumber(plan.lines.size());
  for (int k = 2; k < BankLimitCount; ++k) record->BankLastLine[k] = 0;
  record->LineTable[0] = LineNumber(plan.lines.size());
  Word offset = 0;
  for (std::size_t n = 1; n <= plan.lines.size(); ++n) {
    std::vector<Byte>& bank = n <= bank1Last ? m.bank1 : m.bank2;
    // Offsets count from the start of each bank. The lines "ab" and "c" get offsets 0 and 3 in one
    // bank, but if bank 1 ends after the first, "c" gets 0 in bank 2.
    if (n == std::size_t(bank1Last) + 1) offset = 0;
    const std::string& line = plan.lines[n - 1];
    record->LineTable[n] = offset;
    std::memcpy(bank.data() + offset, line.data(), line.size());
    offset = Word(offset + line.size());
    bank[offset++] = LineEnd;
  }
  m.content = EmbeddedContent{m.index, m.bank1, m.bank2};
  return m.content;
}

std::vector<Word> Times(int count, Word key) { return std::vector<Word>(std::size_t(count), key); }

std::vector<Word> Keys(std::initializer_list<std::vector<Word>> parts) {
  std::vector<Word> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

HeadlessResult RunOn(const EmbeddedContent& module, const std::vector<Word>& keys,
                     const MachineConfig& machine) {
  Embedded = &module;
  HeadlessRun run;
  run.machine = machine;
  run.keys = keys;
  return RunHeadless(run, MainProgram);
}

ModulePlan KeyModule(int lineCount) {
  ModulePlan plan;
  plan.textCodesFlag = 0;
  for (int n = 1; n <= lineCount; ++n) {
    std::string line = std::to_string(n);
    line.insert(0, 4 - line.size(), '0');
    for (int c = FirstRulerColumn; c <= LastRulerColumn; ++c) line.push_back(char(RulerByte(c)));
    plan.lines.push_back(line);
  }
  return plan;
}

// Reads the line number from row 2, the first text row, so it needs a view that is not scrolled
// sideways.
int TopLineShown(const ScreenSnapshot& screen) { return std::stoi(screen.Text(2, 1, 4)); }

// Screen column c shows source column c + HorizontalOffset.
int OffsetShown(const ScreenSnapshot& screen) { return RulerColumn(screen.Char(20, 2)) - 20; }

std::vector<Byte> RowAttrs(const ScreenSnapshot& screen, int row) {
  std::vector<Byte> attrs;
  for (int c = 1; c <= 80; ++c) attrs.push_back(screen.Attr(c, row));
  return attrs;
}
