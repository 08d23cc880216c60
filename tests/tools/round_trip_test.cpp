// Decoding a built module gives a source that builds the same blocks again.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixture_modules.h"
#include "tools/content_builder.h"

namespace {

// Builds a source, decodes the blocks to text, builds that text again and expects identical
// blocks. The blocks are compared and not the two texts, because different markup can stand for
// the same byte. Where the spelling matters, the tests also search the decoded text for it.
void ExpectSameBlocks(const ModuleBlocks& a, const ModuleBlocks& b) {
  EXPECT_EQ(a.indexRecord, b.indexRecord);
  EXPECT_EQ(a.textBank1, b.textBank1);
  EXPECT_EQ(a.textBank2, b.textBank2);
}

TEST(RoundTrip, TheFixtureBuildsAgainFromItsDecodedSource) {
  ModuleBlocks first = BuiltBlocks(FixtureSource(), FixtureBank1Limit);
  std::string decoded = DecodeModule(first);
  // The bank limit is a build option and not part of the decoded text, so it is given again for
  // the lines to split at the same place.
  ExpectSameBlocks(BuiltBlocks(decoded, FixtureBank1Limit), first);
  EXPECT_NE(decoded.find("@section Bank two\nBank two\n"), std::string::npos) << decoded;
  EXPECT_EQ(decoded.find("\n~\n"), std::string::npos) << "the section separators are the builder's own";
}

TEST(RoundTrip, SpecialBytesComeBackAsTheirMarkup) {
  const std::string source =
      "@label L\u00e9\n@info {not markup}\n@banner   centred\n@text-codes    on\n"
      "\n"
      "@section Odd bytes\n"
      "{#01} at the start\n"
      "@@ at the start\n"
      "braces {{ and }} with {bold}, {#03}under{#04}, {#10}italic{#11}\n"
      "a form feed{#0C} and a nul {#00} and a tab\there\n"
      "\u263A\u25BC\u2302 and \u00A0 and a blank at the end{#20}\n"
      "~ page mark within\n"
      "~\n";
  ModuleBlocks first = BuiltBlocks(source);
  std::string decoded = DecodeModule(first);
  ExpectSameBlocks(BuiltBlocks(decoded), first);
  // The escape {#01} comes back as its glyph, while {#00}, {#03} and {#0C} stay escapes. The last
  // blank must return as {#20}, since the builder drops plain blanks at the end of a line.
  for (const char* markup : {"\n\u263A at the start\n", "\n@@ at the start\n", "{{ and }} with {bold}, {#03}under{#04}",
                             "{#0C}", "{#00}", "tab\there", "\u263A\u25BC\u2302", "the end{#20}\n", "\n~\n",
                             "@info {not markup}\n", "@label L\u00e9\n",
                             "@banner   centred\n"})
    EXPECT_NE(decoded.find(markup), std::string::npos) << markup << "\n" << decoded;
}

TEST(RoundTrip, AModuleWithoutTextCodes) {
  // With text codes off, {#01}x is stored without a raw marker, so its first byte is text and must
  // not be dropped in decoding.
  ModuleBlocks first = BuiltBlocks("@text-codes off\n@section A\n\u2500 the heading\n{#01}x\nplain the text\n");
  ExpectSameBlocks(BuiltBlocks(DecodeModule(first)), first);
}

// Bold codes next to braces, escapes and each other: each must come back as
// itself, not merged with the markup beside it into a brace or an escape.
TEST(RoundTrip, BoldCodesBesideBracesAndEscapes) {
  // A single brace switches bold and a doubled one is a literal brace. Bold off before a literal
  // closing brace, if written as three braces, would read as the literal first and the switch
  // second. Likewise bold on before #41} would turn into the escape {#41}.
  for (const char* line : {"two offs }{#05}, ons {#06}{ in a row", "off before a brace: a}{#05}}}",
                           "on before a brace: {#06}{{b", "on before an escape: {#06}{#00}", "on before a hash: {#06}#41}",
                           "{#05}}}{#06}{{{#06}{#01}"}) {
    SCOPED_TRACE(line);
    // The heading S comes first because headings are stored raw, and the line under test should be
    // an ordinary one.
    std::string source = std::string("@section S\nS\n") + line + "\n";
    ModuleBlocks first = BuiltBlocks(source);
    std::string decoded = DecodeModule(first);
    ExpectSameBlocks(BuiltBlocks(decoded), first);
  }
}

}  // namespace
