// The starting colour scheme (content default, monochrome, the one argument),
// refused arguments, and the Alt-C step. Line 1 is highlighted, line 2 plain.
#include <gtest/gtest.h>

#include "core_harness.h"

namespace {

using namespace Key;

// The module is built on the first call only and shared by later ones. It has no sections, so no
// menu opens and the keys go straight to the text. Scheme 5 is the content's default, which the
// cases without an argument expect to see.
const EmbeddedContent& ColourModule() {
  ModulePlan plan;
  plan.lines = {"\x06" "highlighted\x05", "plain"};
  plan.colourScheme = 5;
  static const EmbeddedContent& module = BuildModule(plan);
  return module;
}

// The monochrome adapter also needs its own start mode, 7, in place of the configuration's
// default.
MachineConfig Machine(std::vector<std::string> arguments, AdapterProfile adapter = AdapterProfile::Vga) {
  MachineConfig machine;
  machine.arguments = std::move(arguments);
  machine.adapter = adapter;
  if (adapter == AdapterProfile::Mda) machine.startMode = 7;
  return machine;
}

// One run and the attributes it must show. An attribute holds the background in its high four bits
// and the foreground in its low four: 0x4F is white on red.
struct SchemeCase {
  const char* name;
  MachineConfig machine;
  std::vector<Word> keys;
  Byte normal, highlight, status;
};

// Names the case in test listings.
void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.name; }

class ColourScheme : public testing::TestWithParam<SchemeCase> {};

TEST_P(ColourScheme, ColoursTheTextAndTheStatusRows) {
  const SchemeCase& c = GetParam();
  HeadlessResult result = RunOn(ColourModule(), c.keys, c.machine);
  ASSERT_FALSE(result.exited);
  EXPECT_EQ(result.screen.Attr(1, 2), c.highlight);
  EXPECT_EQ(result.screen.Attr(1, 3), c.normal);
  // A cell far beyond the two short lines: the empty part of the text area takes the normal colour
  // too.
  EXPECT_EQ(result.screen.Attr(80, 10), c.normal);
  EXPECT_EQ(RowAttrs(result.screen, 1), std::vector<Byte>(80, c.status));
  EXPECT_EQ(RowAttrs(result.screen, 25), std::vector<Byte>(80, c.status));
}

// How an argument is read, with the colours of the scheme it should select. "$C" is hexadecimal
// for 12. "0000012" is cut to its first six characters, "000001", which gives scheme 1 and not 12.
// A leading blank or plus sign is accepted. Two arguments count as none, so the content's scheme 5
// stays. The monochrome adapter starts with the colours of scheme 0 instead of the content's, but
// still obeys an argument.
INSTANTIATE_TEST_SUITE_P(
    Start, ColourScheme,
    testing::Values(
        SchemeCase{"ContentDefault", Machine({}), {}, 0x0F, 0x0E, 0x4F},
        SchemeCase{"Seven", Machine({"7"}), {}, 0x0E, 0x0F, 0x1F},
        SchemeCase{"Zero", Machine({"0"}), {}, 0x07, 0x0E, 0x70},
        SchemeCase{"Eighteen", Machine({"18"}), {}, 0x6E, 0x6F, 0x40},
        SchemeCase{"Hexadecimal", Machine({"$C"}), {}, 0x1F, 0x1E, 0x30},
        SchemeCase{"FirstSixCharacters", Machine({"0000012"}), {}, 0x07, 0x0C, 0x80},
        SchemeCase{"LeadingBlank", Machine({" 9"}), {}, 0x03, 0x0F, 0x30},
        SchemeCase{"Sign", Machine({"+4"}), {}, 0x07, 0x0F, 0x1E},
        SchemeCase{"TwoArgumentsIgnored", Machine({"3", "4"}), {}, 0x0F, 0x0E, 0x4F},
        SchemeCase{"Monochrome", Machine({}, AdapterProfile::Mda), {}, 0x07, 0x0E, 0x70},
        SchemeCase{"MonochromeWithArgument", Machine({"4"}, AdapterProfile::Mda), {}, 0x07, 0x0F, 0x1E}),
    [](const auto& c) { return std::string(c.param.name); });

// Every scheme, given as the argument: normal text, highlight, status rows.
INSTANTIATE_TEST_SUITE_P(
    EveryScheme, ColourScheme,
    testing::Values(
        SchemeCase{"Scheme0", Machine({"0"}), {}, 0x07, 0x0E, 0x70},
        SchemeCase{"Scheme1", Machine({"1"}), {}, 0x07, 0x0C, 0x80},
        SchemeCase{"Scheme2", Machine({"2"}), {}, 0x07, 0x0C, 0x40},
        SchemeCase{"Scheme3", Machine({"3"}), {}, 0x07, 0x0E, 0x80},
        SchemeCase{"Scheme4", Machine({"4"}), {}, 0x07, 0x0F, 0x1E},
        SchemeCase{"Scheme5", Machine({"5"}), {}, 0x0F, 0x0E, 0x4F},
        SchemeCase{"Scheme6", Machine({"6"}), {}, 0x02, 0x03, 0x80},
        SchemeCase{"Scheme7", Machine({"7"}), {}, 0x0E, 0x0F, 0x1F},
        SchemeCase{"Scheme8", Machine({"8"}), {}, 0x03, 0x0F, 0x90},
        SchemeCase{"Scheme9", Machine({"9"}), {}, 0x03, 0x0F, 0x30},
        SchemeCase{"Scheme10", Machine({"10"}), {}, 0x1F, 0x1E, 0x90},
        SchemeCase{"Scheme11", Machine({"11"}), {}, 0x1F, 0x1E, 0x70},
        SchemeCase{"Scheme12", Machine({"12"}), {}, 0x1F, 0x1E, 0x30},
        SchemeCase{"Scheme13", Machine({"13"}), {}, 0x1E, 0x1F, 0x70},
        SchemeCase{"Scheme14", Machine({"14"}), {}, 0x1A, 0x1F, 0x90},
        SchemeCase{"Scheme15", Machine({"15"}), {}, 0x9F, 0x9E, 0x70},
        SchemeCase{"Scheme16", Machine({"16"}), {}, 0x5E, 0x5F, 0x40},
        SchemeCase{"Scheme17", Machine({"17"}), {}, 0x8F, 0x8E, 0x70},
        SchemeCase{"Scheme18", Machine({"18"}), {}, 0x6E, 0x6F, 0x40}),
    [](const auto& c) { return std::string(c.param.name); });

// Alt-C moves to the next scheme and from 18 back to 0. There are 19 schemes, so 19 presses from
// the default 5 end at 5 again. On the monochrome adapter the key changes nothing.
INSTANTIATE_TEST_SUITE_P(
    AltC, ColourScheme,
    testing::Values(
        SchemeCase{"SevenToEight", Machine({"7"}), {AltC}, 0x03, 0x0F, 0x90},
        SchemeCase{"EighteenToZero", Machine({"18"}), {AltC}, 0x07, 0x0E, 0x70},
        SchemeCase{"ZeroToOne", Machine({"18"}), {AltC, AltC}, 0x07, 0x0C, 0x80},
        SchemeCase{"FullCircle", Machine({}), Times(19, AltC), 0x0F, 0x0E, 0x4F},
        SchemeCase{"NothingOnMonochrome", Machine({}, AdapterProfile::Mda), {AltC}, 0x07, 0x0E, 0x70}),
    [](const auto& c) { return std::string(c.param.name); });

// The prompts show in white on blue, or on black where the status rows are blue.
TEST(PromptAttr, FollowsTheScheme) {
  // Schemes 4 and 7 have the status attributes 0x1E and 0x1F, both on blue, so their prompt turns
  // to 0x0F. Scheme 8 has 0x90, whose high four bits are 9 and not 1, and keeps 0x1F. The
  // monochrome case is given scheme 5, which shows 0x1F in colour, yet expects 0x0F.
  struct Case {
    const char* name;
    MachineConfig machine;
    std::vector<Word> keys;
    Byte prompt;
  } cases[] = {
      {"default scheme", Machine({}), {}, 0x1F},
      {"scheme 7", Machine({"7"}), {}, 0x0F},
      {"scheme 4", Machine({"4"}), {}, 0x0F},
      {"Alt-C to scheme 7", Machine({"6"}), {AltC}, 0x0F},
      {"Alt-C to scheme 8", Machine({"7"}), {AltC}, 0x1F},
      {"monochrome", Machine({"5"}, AdapterProfile::Mda), {}, 0x0F},
  };
  for (const Case& c : cases) {
    std::vector<Word> keys = c.keys;
    // The script ends with the prompt still open, so the run stops while waiting for a key and the
    // screen shows the prompt.
    keys.push_back(Char('F'));  // the find prompt on the bottom row
    HeadlessResult result = RunOn(ColourModule(), keys, c.machine);
    ASSERT_FALSE(result.exited) << c.name;
    EXPECT_EQ(result.screen.Attr(2, 25), c.prompt) << c.name;
  }
}

// "19" and "-1" lie just outside the range. "256" would turn into the valid 0 if it were cut to a
// byte before the check. "5x" has a character too many, and "$" is a hexadecimal sign without
// digits.
TEST(Argument, RefusedWithTheRangeOnAGivenBackScreen) {
  for (const char* argument : {"19", "256", "-1", "5x", "$"}) {
    HeadlessResult result = RunOn(ColourModule(), {}, Machine({argument}));
    ASSERT_TRUE(result.exited) << argument;
    // A refused argument still ends the program with exit code 0.
    EXPECT_EQ(result.exitCode, 0) << argument;
    EXPECT_EQ(result.screen.Text(1), std::string(80, ' ')) << argument;
    // The message has 19 characters, and 61 blanks fill the row to 80.
    EXPECT_EQ(result.screen.Text(2), "Valid colours 0..18" + std::string(61, ' ')) << argument;
    for (int row = 3; row <= 25; ++row) EXPECT_EQ(result.screen.Text(row), std::string(80, ' '));
    // 0x07 is the ordinary light grey on black, not a colour of the viewer's default scheme.
    EXPECT_EQ(RowAttrs(result.screen, 2), std::vector<Byte>(80, 0x07)) << argument;
    EXPECT_TRUE(result.screen.video.blinking) << argument;
    EXPECT_FALSE(result.screen.video.cursorHidden) << argument;
  }
}

}  // namespace
