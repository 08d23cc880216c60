// Every refusal of the builder names the file and the line, and builds nothing.
#include <gtest/gtest.h>

#include <string>

#include "tools/content_builder.h"

namespace {

// Gives BuildModule sources that break one rule at a time and compares the complete error text,
// then gives it sources that sit exactly on the limits and must build. The helpers produce the
// long sources, whose line numbers can be worked out from the count. Sources that pass a limit by
// one are paired with ones that just reach it, so a limit that moves by one in either direction
// makes a test fail.
std::string Repeated(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  return text;
}

std::string Sections(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "@section S" + std::to_string(i) + "\nHeading\n";
  return text;
}

struct Refusal {
  const char* what;
  std::string source;
  std::string message;  // the whole message after "bad.txt:"
};

TEST(BuilderRefusals, NameTheFileAndTheLine) {
  const Refusal cases[] = {
      {"title", "@section " + std::string(41, 'T') + "\nx\n", "1: a section title over 40 characters (41)"},
      {"sections", Sections(57), "113: more than 56 sections"},
      {"banners", "@banner a\n@banner b\n@banner c\n@banner d\n", "4: more than 3 banner lines"},
      {"info lines", Repeated("@info i\n", 11), "11: more than 10 info lines"},
      {"lines", Repeated("x\n", 16801), "16801: more than 16,800 lines in the module"},
      {"lines with separators", Repeated("x\n", 16799) + "@section S\nHeading\n",
       "16801: more than 16,800 lines in the module"},
      {"banner line", "@banner " + std::string(41, 'b') + "\n", "1: a banner line over 40 characters (41)"},
      {"info line", "\n@info " + std::string(59, 'i') + "\n", "2: an info line over 58 characters (59)"},
      {"label", "@label " + std::string(31, 'l') + "\n", "1: a label over 30 characters (31)"},
      {"expansion", std::string(31, '\t') + std::string(8, 'x') + "\n",
       "1: the line expands to 256 characters, more than 255"},
      {"marker without ]", "[X:DIR /W Text\n", "1: a program marker without its \"]\""},
      {"marker without name", "ok\n[X:  ]Text\n", "2: a program marker without a program name"},
      {"marker alone", "[X:\n", "1: a program marker without its \"]\""},
      {"character", "A snowman \u2603\n", "1: the character U+2603 has no code page 437 form"},
      {"format glyph", "A heart \u2665\n",
       "1: the character U+2665 is the glyph of a control byte of the line format (write {#HH} if it is meant)"},
      {"title character", "@section Snow \u2603\nx\n", "1: the character U+2603 has no code page 437 form"},
      {"control character", "a\x07" "b\n", "1: the control character U+0007 (write {#HH} for a byte)"},
      {"too large", Repeated("\u2591" + std::string(200, 'x') + "\n", 700),
       "635: the module is too large for the two text banks"},
      {"directive", "@title Mine\n", "1: unknown directive @title"},
      {"section without lines", "@section A\n@section B\nx\n", "1: a section without lines"},
      {"last section without lines", "@section A\nx\n@section B\n", "3: a section without lines"},
      {"carriage return", "a{#0D}b\n", "1: a carriage return ({#0D}) cannot stand inside a line"},
      {"byte escape", "a{#7}b\n", "1: a byte escape that is not {#HH}"},
      {"utf-8", "caf\xC3\n", "1: the line is not valid UTF-8"},
      {"number", "@colour-scheme 19\n", "1: @colour-scheme must be a number from 0 to 18"},
      {"menu colours", "@menu-colours 0\n", "1: @menu-colours must be a number from 1 to 3"},
      {"indent", "@indent 2x\n", "1: @indent must be a number from 0 to 255"},
      {"text codes", "@text-codes yes\n", "1: @text-codes must be on or off"},
      {"output", "@output all\n", "1: @output must be none, print, file or both"},
  };
  for (const Refusal& c : cases) {
    BuildOutcome outcome = BuildModule(c.source, "bad.txt");
    EXPECT_FALSE(outcome.blocks) << c.what;
    // The whole text is compared, so a wrong line number or a wrong measured length fails as well.
    EXPECT_EQ(outcome.error, "bad.txt:" + c.message) << c.what;
  }
}

TEST(BuilderRefusals, TheLimitsThemselvesAreTaken) {
  // The tab line expands to 248 + 7 = 255 characters, the widest allowed. The last case shows that
  // a program marker may stand without text behind it.
  const std::string cases[] = {
      "@section " + std::string(40, 'T') + "\nx\n",
      Sections(56),
      "@banner a\n@banner b\n@banner c\n" + Repeated("@info i\n", 10),
      Repeated("x\n", 16800),
      "@label " + std::string(30, 'l') + "\n@banner " + std::string(40, 'b') + "\n@info " + std::string(58, 'i') + "\n",
      std::string(31, '\t') + std::string(7, 'x') + "\n",
      "[X:DIR]\n",
  };
  for (const std::string& source : cases) {
    BuildOutcome outcome = BuildModule(source, "good.txt");
    // Success is all that is checked here; the stored bytes are left to the layout tests.
    EXPECT_TRUE(outcome.blocks) << outcome.error;
  }
}

}  // namespace
