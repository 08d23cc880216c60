/*
 * Builds a module from its source text and reads the lines back out of the finished index record
 * and text banks, so that tests look at what is stored and not at the source. TutorialModule is
 * the way in: it builds a module at the first request and hands out the same object afterwards.
 * RecordOf and ExpandedText then interpret the bytes of that object, and need a module that the
 * builder accepted.
 */
#include "tests/content/built_modules.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/machine/short_string.h"
#include "store/line_expansion.h"

namespace {

std::string SourcePath(int number) {
  return std::string(TEST_SOURCE_DIR) + "/../content/module" + std::to_string(number) + ".txt";
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<StoredLine> LinesOf(const ModuleBlocks& blocks) {
  const auto& record = *reinterpret_cast<const IndexRecord*>(blocks.indexRecord.data());
  const int count = record.LineTable[0];
  const int lastInBank1 = record.BankLastLine[0];
  std::vector<StoredLine> lines;
  for (int n = 1; n <= count; ++n) {
    const Byte* bank = n <= lastInBank1 ? blocks.textBank1.data() : blocks.textBank2.data();
    const Byte* start = bank + Word(record.LineTable[n]);
    const Byte* end = start;
    while (*end != LineEnd) ++end;
    // An empty line has no first byte of its own, only the line end, so start is compared with end
    // first.
    const bool raw = record.TextCodesFlag != 0 && start != end && *start == RawLineByte;
    lines.push_back({start, std::vector<Byte>(start, end), raw});
  }
  return lines;
}

BuiltModule Build(int number) {
  BuiltModule module{number, {}, BuildModule(ReadFile(SourcePath(number)), SourcePath(number)), {}};
  if (module.outcome.blocks)
    module.lines = LinesOf(*module.outcome.blocks);
  else
    module.error = module.outcome.error;
  return module;
}

}  // namespace

const BuiltModule& TutorialModule(int number) {
  static std::map<int, BuiltModule> built;
  // A map leaves its elements in place when others are added, so references handed out earlier
  // stay valid. If reading the source throws, nothing is stored and the next call tries again.
  auto found = built.find(number);
  if (found == built.end()) found = built.emplace(number, Build(number)).first;
  return found->second;
}

const IndexRecord& RecordOf(const BuiltModule& module) {
  return *reinterpret_cast<const IndexRecord*>(module.outcome.blocks->indexRecord.data());
}

std::string ExpandedText(const BuiltModule& module, const StoredLine& line, bool keepHighlightCodes) {
  const bool textCodes = RecordOf(module).TextCodesFlag != 0;
  String text;
  // A raw line is passed on from its second byte and with text codes off, so code bytes in it stay
  // as they are.
  ExpandLineBytes(line.bytes + (line.raw ? 1 : 0), textCodes && !line.raw, keepHighlightCodes, TextCodeTable, text);
  return text.Str();
}
