// FindText over a manuscript-sized set of lines, as the find command scans them:
// one call per line, a pattern that never matches and one found only in the
// last line.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/machine/short_string.h"
#include "screen/strings.h"

namespace {

// None of these words holds a q, and none is expanded or swapfile, so the patterns below can't
// turn up by chance; a word added here must keep it so.
const char* const Words[] = {
    "the",     "disk",    "file",      "directory", "command", "memory",  "program", "batch",
    "of",      "and",     "a",         "to",        "is",      "in",      "you",     "that",
    "drive",   "path",    "prompt",    "system",    "copy",    "format",  "type",    "when",
    "with",    "for",     "this",      "can",       "each",    "line",    "screen",  "text",
    "printer", "keyboard", "interrupt", "device",   "driver",  "config",  "startup", "version"};

// Lines of 40 to 90 characters of English-like text, the same on every run.
std::vector<String> MakeLines(std::size_t count) {
  // A fixed seed, with plain remainders instead of a library distribution, gives the same lines
  // under each standard library.
  std::mt19937 random(1994);
  std::vector<String> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t target = 40 + random() % 51;
    std::string text;
    while (text.size() < target) {
      if (!text.empty()) text += ' ';
      text += Words[random() % std::size(Words)];
    }
    // The loop stops at the word that reaches the target, so the text can only be too long here:
    // with a target of 40, a text of 38 plus a blank and "memory" makes 45 and is cut inside the
    // word.
    text.resize(target);
    lines.emplace_back(text);
  }
  return lines;
}

void ScanAll(benchmark::State& state, const String& pattern, bool plantInLastLine) {
  std::vector<String> lines = MakeLines(std::size_t(state.range(0)));
  // Replacing a line instead of adding one keeps the number of lines at the benchmark's argument.
  if (plantInLastLine) lines.back() = String("the last line names the " + pattern.Str() + " here");
  Integer found = 0;
  for (auto _ : state) {
    // Starting over in each pass lets the check after the loop expect 1 or 0, however many passes
    // were timed.
    found = 0;
    for (const String& line : lines)
      if (FindText(pattern, line) > 0) ++found;
    benchmark::DoNotOptimize(found);
  }
  if (found != (plantInLastLine ? 1 : 0)) state.SkipWithError("unexpected number of hits");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void NeverMatches(benchmark::State& state) { ScanAll(state, String("expanded memory manager"), false); }
void MatchesInTheLastLine(benchmark::State& state) { ScanAll(state, String("swapfile"), true); }
void ShortPatternNeverMatches(benchmark::State& state) { ScanAll(state, String("qz"), false); }

}  // namespace

BENCHMARK(NeverMatches)->Arg(3500)->Arg(16800)->Unit(benchmark::kMicrosecond);
BENCHMARK(MatchesInTheLastLine)->Arg(3500)->Arg(16800)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShortPatternNeverMatches)->Arg(3500)->Arg(16800)->Unit(benchmark::kMicrosecond);
