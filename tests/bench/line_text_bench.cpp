// LineText over a manuscript-sized module as the find command takes its lines:
// every line in turn, without highlight codes, and with them as printing does.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/process/process.h"
#include "store/line_access.h"
#include "viewer/main_program.h"

namespace {

constexpr int Lines = 3500;

// Lines of 15 to 40 bytes (about 60 characters once expanded, a module's
// 95,000 bytes in all): letters and blanks with text codes, now and then a
// tab or a bold pair, one line in ten raw with line-drawing bytes.
struct Module {
  std::vector<Byte> index = std::vector<Byte>(sizeof(IndexRecord), FillerByte);
  std::vector<Byte> bank1 = std::vector<Byte>(TextBankSize, BankTailByte);
  std::vector<Byte> bank2 = std::vector<Byte>(TextBankSize, BankTailByte);

  Module() {
    auto* record = reinterpret_cast<IndexRecord*>(index.data());
    record->TextCodesFlag = 1;
    record->LineTable[0] = Lines;
    std::mt19937 random(1994);
    std::size_t used = 0;
    std::vector<Byte>* bank = &bank1;
    for (int n = 1; n <= Lines; ++n) {
      std::vector<Byte> line;
      bool raw = n % 10 == 0;
      if (raw) line.push_back(RawLineByte);
      std::size_t length = 15 + random() % 26;
      while (line.size() < length) {
        unsigned pick = random() % 100;
        if (raw) line.push_back(pick < 50 ? 0xC4 : Byte('a' + pick % 26));
        else if (pick < 40) line.push_back(Byte(FirstTextCode + random() % 128));
        else if (pick < 42) line.push_back(Tab);
        else if (pick < 44) line.insert(line.end(), {0x06, 'D', 'O', 'S', 0x05});
        else line.push_back(pick < 55 ? ' ' : Byte('a' + pick % 26));
      }
      line.push_back(LineEnd);
      if (bank == &bank1 && used + line.size() > TextBankSize) {
        record->BankLastLine[0] = Word(n - 1);
        bank = &bank2;
        used = 0;
      }
      if (used + line.size() > TextBankSize) throw std::length_error("the benchmark's module does not fit");
      record->LineTable[n] = Word(used);
      std::copy(line.begin(), line.end(), bank->begin() + std::ptrdiff_t(used));
      used += line.size();
    }
    if (bank == &bank1) record->BankLastLine[0] = Lines;
    record->BankLastLine[1] = Lines;
  }
};

void PlaceModule() {
  static const Module module;
  ResetMachine(MachineConfig());
  const StaticBlock blocks[] = {
      {module.index, &IndexRecordAddress}, {module.bank1, &TextBank1Address}, {module.bank2, &TextBank2Address}};
  CreateProcess(ViewerLoadImage(blocks));
  IndexPtr = IndexRecordAddress;
  BankPtr = TextBank1Address;
  TotalLines = Index().LineTable[0];
}

void AllLines(benchmark::State& state, bool keepHighlightCodes) {
  PlaceModule();
  String text;
  std::size_t characters = 0;
  for (auto _ : state) {
    for (LineNumber line = 1; line <= TotalLines; ++line) {
      LineText(line, text, keepHighlightCodes);
      characters += text.Length();
    }
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * TotalLines);
  state.SetBytesProcessed(std::int64_t(characters));
}

void BM_LineTextForSearch(benchmark::State& state) { AllLines(state, false); }
void BM_LineTextForPrinting(benchmark::State& state) { AllLines(state, true); }
BENCHMARK(BM_LineTextForSearch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LineTextForPrinting)->Unit(benchmark::kMicrosecond);

}  // namespace
