#pragma once
// The three modules of the tutorial, built from content/module1..3.txt with the
// builder library, and their lines as the executable stores them.
#include <string>
#include <vector>

#include "platform/machine/types.h"
#include "store/content_format.h"
#include "tools/content_builder.h"

struct StoredLine {
  const Byte* bytes;  // in its bank, up to the carriage return
  std::vector<Byte> stored;
  bool raw;           // a raw line: begins with the raw-line byte while text codes are on
};

struct BuiltModule {
  int number;
  std::string error;  // the builder's message when it refused the source
  BuildOutcome outcome;
  std::vector<StoredLine> lines;  // [n - 1] is line n
};

// Built once per test program; fails with the reason when the source is unreadable.
const BuiltModule& TutorialModule(int number);

const IndexRecord& RecordOf(const BuiltModule& module);

// The line's plain text: text codes expanded (raw lines left as they are),
// tabs widened, the raw-line byte dropped, highlight codes kept when asked.
std::string ExpandedText(const BuiltModule& module, const StoredLine& line, bool keepHighlightCodes);
