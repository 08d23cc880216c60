// The expansion of text codes over a table of one's own, and the shared table.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "store/line_expansion.h"

namespace {

TEST(LineExpansion, AnEntryIsAppendedAsItStands) {
  TextCodeEntry table[TextCodeCount];
  table[0] = "\t\x06";      // 7Fh: a tab and a highlight code
  table[127] = "\x11~\x0C";  // FEh: a highlight code, the page mark, a form feed
  const Byte line[] = {0x7F, 'x', 0xFE, '\t', 0x06, LineEnd};
  for (bool keep : {true, false}) {
    String text;
    ExpandLineBytes(line, true, keep, table, text);
    std::string expected = std::string("\t\x06x\x11~\x0C") + "        " + (keep ? "\x06" : "");
    EXPECT_EQ(text.Str(), expected) << "keep highlight codes " << keep;
  }
}

TEST(LineExpansion, AppendsBehindWhatTheTextHolds) {
  String text("ab");
  const Byte line[] = {'c', 0x7F, LineEnd};
  ExpandLineBytes(line, false, true, TextCodeTable, text);
  EXPECT_EQ(text.Str(), "abc\x7F");
}

TEST(TextCodeTable, EntriesArePlainTextOfTwoToSixCharactersEachOnce) {
  std::set<std::string> seen;
  for (int i = 0; i < TextCodeCount; ++i) {
    std::string entry = TextCodeTable[i].Str();
    EXPECT_GE(entry.size(), 2u) << "entry " << i;
    EXPECT_LE(entry.size(), 6u) << "entry " << i;
    for (char c : entry) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "entry " << i;
    EXPECT_TRUE(seen.insert(entry).second) << "entry " << i << " \"" << entry << "\" twice";
  }
}

}  // namespace
