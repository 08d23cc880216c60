// The prefixes that open a line's text: a program line's marker and the part
// of a line that the screen hides.
#include <gtest/gtest.h>

#include "store/line_prefixes.h"

namespace {

struct MarkerCase {
  const char* line;
  std::size_t length;
  const char* markerText;  // for lines that open with the marker
};

TEST(ProgramMarkerLength, CountsUpToTheClosingBracket) {
  const MarkerCase cases[] = {
      {"[X:  PROG A.TX]text", 15, "PROG A.TX"},  // two blanks, nine characters, then "]" at 15
      {"[X:DIR]", 7, "DIR"},
      {"[X:]shown", 4, ""},
      {"[X:   ", 7, ""},                 // blanks only: one past the end
      {"[X:PROG no end", 15, "PROG no end"},  // no "]": one past the end
      {"[X:echo a]b]", 10, "echo a"},
      {"[X:", 4, ""},
      {"plain line", 0, nullptr},
      {" [X:PROG]", 0, nullptr},  // the marker must open the line
      {"", 0, nullptr},
  };
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.line + "\"");
    EXPECT_EQ(ProgramMarkerLength(c.line), c.length);
    if (c.markerText != nullptr) {
      EXPECT_EQ(ProgramMarkerText(c.line), c.markerText);
    }
  }
}

TEST(HiddenPrefixLength, IsTheScreenOnlyMarkerOrTheProgramMarker) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"-C-screen only", 3}, {"-C-", 3}, {"-C", 0}, {"x-C-", 0},
      {"[X:PROG ARG]shown", 12}, {"-C-[X:PROG]", 3}, {"[X:-C-]x", 7}, {"plain", 0},
  };
  for (const auto& [line, hidden] : cases) EXPECT_EQ(HiddenPrefixLength(line), hidden) << line;
}

}  // namespace
