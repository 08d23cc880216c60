// Conversion between text and whole numbers.
#include "platform/runtime/runtime.h"

#include <gtest/gtest.h>

TEST(Val, ReadsNumbersAndReportsTheFirstBadPosition) {
  struct Case {
    const char* text;
    LongInt value;
    Integer code;
  };
  // The code is 0 on success, otherwise the 1-based position of the fault: one past the end when
  // the text stops too early ("" gives 1, three blanks give 4), or the digit that overflows, the
  // tenth in "2147483648". Hexadecimal may fill all 32 bits, so $FFFFFFFF is -1.
  const Case cases[] = {
      {"70", 70, 0},          {" 70", 70, 0},          {"$46", 70, 0},
      {"$ff", 255, 0},        {"-12", -12, 0},         {"+12", 12, 0},
      {"-$10", -16, 0},       {"0066", 66, 0},         {"2147483647", 2147483647, 0},
      {"-2147483648", LongInt(-2147483647 - 1), 0},    {"$FFFFFFFF", -1, 0},
      {"70 ", 0, 3},          {"+", 0, 2},             {"", 0, 1},
      {"   ", 0, 4},          {"$", 0, 2},             {"1a", 0, 2},
      {"$G", 0, 2},           {"- 5", 0, 2},           {"2147483648", 0, 10},
      {"$100000000", 0, 10},
  };
  for (const Case& c : cases) {
    // Neither start value is an expected result, so a success that left either variable unset
    // would show.
    LongInt value = 12345;
    Integer code = -1;
    Val(c.text, value, code);
    EXPECT_EQ(code, c.code) << '"' << c.text << '"';
    if (c.code == 0) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(NumberString, RightAlignsInTheWidth) {
  EXPECT_EQ(NumberString(42, 5).Str(), "   42");
  EXPECT_EQ(NumberString(-7).Str(), "-7");
  // The width is a minimum: longer numbers are not cut.
  EXPECT_EQ(NumberString(12345, 3).Str(), "12345");
  EXPECT_EQ(NumberString(0).Str(), "0");
  EXPECT_EQ(NumberString(LongInt(-2147483647 - 1)).Str(), "-2147483648");
}
