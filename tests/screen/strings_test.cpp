// String fill and pattern search.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "screen/strings.h"

namespace {

TEST(FillString, HonoursEveryCount) {
  struct Case { char ch; Byte n; };
  // The counts reach both ends of a Byte, 0 and 255. The C4h case checks that a character above
  // 7Fh passes unchanged.
  for (Case c : {Case{' ', 0}, Case{'-', 255}, Case{' ', 80}, Case{'\xC4', 1}})
    EXPECT_EQ(FillString(Byte(c.ch), c.n).Str(), std::string(c.n, c.ch));
}

TEST(FindText, Cases) {
  struct Case { std::string pattern, text; Integer result; };
  // Results count from 1, and 0 stands for no hit and also for an empty pattern. Case matters. The
  // last two texts are 255 characters long and the hit ends on the final one, so a search that
  // stops early would miss it.
  const Case cases[] = {
      {"", "abc", 0},
      {"", "", 0},
      {"a", "", 0},
      {"abc", "ABC", 0},
      {"ABC", "ABC", 1},
      {"ABCD", "ABC", 0},
      {"AB", "AAB", 2},
      {"ABAB", "ABABAB", 1},
      {"AA", "AAA", 1},
      {"B", "ABCB", 2},
      {"Q", "ABCB", 0},
      {"YZ", "XYZ", 2},
      {"YZ", "XYZY", 2},
      {"ZY", "XYZ", 0},
      {"\xB3", "\xDA\xC4\xBF\xB3\xC0", 4},
      {"\xC4\xC4\xBF", "\xDA\xC4\xC4\xC4\xBF", 3},
      {"[X:", "[X:prog.exe]", 1},
      {"[X:", "see [X:prog.exe]", 5},
      {"-C-", "-C-screen only", 1},
      {"-C-", "a -C- later", 3},
      {"needle", std::string(249, 'x') + "needle", 250},
      {"eedle", std::string(250, 'n') + "eedle", 251},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindText(String(c.pattern), String(c.text)), c.result) << c.pattern << " in " << c.text;
}

TEST(FindText, LeavesItsArgumentsAlone) {
  String pattern("ab"), text("xxab");
  // The result is ignored, as only the two strings are of interest here.
  FindText(pattern, text);
  EXPECT_EQ(pattern.Str(), "ab");
  EXPECT_EQ(text.Str(), "xxab");
}

// The leftmost hit, compared with a plain search on random texts over small
// alphabets, where partial and overlapping matches are common.
TEST(FindText, AgreesWithAPlainSearchOnRandomTexts) {
  // The fixed seed makes a failing round repeat on the next run.
  std::mt19937 random(20261221);
  const std::string alphabets[] = {"ab", "abc", "aab\xFF", "abcdefghijklmnopqrstuvwxyz "};
  for (int round = 0; round < 20000; ++round) {
    // The alphabet changes with a period of 4 and the borrowed patterns below with 3, so every
    // alphabet meets both kinds of pattern.
    const std::string& alphabet = alphabets[round % 4];
    auto pick = [&](std::size_t length) {
      std::string s;
      for (std::size_t i = 0; i < length; ++i) s += alphabet[random() % alphabet.size()];
      return s;
    };
    // Lengths from 0 to 255 include the empty text; patterns get 0 to 6 characters.
    std::string text = pick(random() % 256);
    std::string pattern = pick(random() % 7);
    if (round % 3 == 0 && text.size() > 2) {  // often a pattern taken from the text itself
      std::size_t at = random() % text.size();
      // Near the end of the text substr returns fewer characters than asked for, but at least one,
      // as at is below the size.
      pattern = text.substr(at, 1 + random() % 9);
    }
    std::size_t plain = text.find(pattern);
    // The standard search counts from 0 and finds an empty pattern at 0, so a hit is raised by one
    // and the empty pattern is set to 0 separately.
    Integer expected = pattern.empty() || plain == std::string::npos ? 0 : Integer(plain + 1);
    ASSERT_EQ(FindText(String(pattern), String(text)), expected) << pattern << " in " << text;
  }
}

}  // namespace
