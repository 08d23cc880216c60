// The part of a program line that the screen hides.
#include <gtest/gtest.h>

#include "viewer/search.h"

namespace {

struct MarkerCase {
  const char* line;
  Word hidden;
};

TEST(ProgramMarkerLength, CountsUpToTheClosingBracket) {
  const MarkerCase cases[] = {
      {"[X:  PROG A.TX]text", 15},  // two blanks, nine characters, then "]" at 15
      {"[X:DIR]", 7},
      {"[X:]shown", 4},
      {"[X:   ", 7},         // blanks only: one past the end
      {"[X:PROG no end", 15},  // no "]": one past the end
      {"[X:", 4},
      {"plain line", 0},
      {" [X:PROG]", 0},  // the marker must open the line
      {"", 0},
  };
  for (const MarkerCase& c : cases) {
    EXPECT_EQ(ProgramMarkerLength(String(c.line)), c.hidden) << '"' << c.line << '"';
  }
}

}  // namespace
