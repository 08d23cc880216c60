/*
 * Passes bytes such as a child program may write through FilterChildOutput and compares what is
 * left for the teletype. Each case of the table starts with a new TeletypeFilter, while the last
 * test keeps one filter over several calls, because it has to remember an unfinished sequence
 * between them.
 */
#include "host/terminal/teletype_filter.h"

#include <gtest/gtest.h>

#include "tests/support/test_names.h"

namespace {

struct Case {
  const char* name;
  std::string in, out;
};
// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TeletypeFiltering : public testing::TestWithParam<Case> {};

TEST_P(TeletypeFiltering, KeepsWhatTheTeletypeShows) {
  TeletypeFilter filter;
  EXPECT_EQ(FilterChildOutput(filter, GetParam().in), GetParam().out) << GetParam().name;
}

// Some literals are split because a hex escape takes every hex digit that follows: "\x7f" "b" is
// two characters, "\x7fb" would be one escape.
const Case Cases[] = {
    {"plain text and its controls", "a\tb\r\nc\bd\a", "a\tb\r\nc\bd\a"},
    {"other controls dropped", "a\x01\x0e\x7f" "b", "ab"},
    {"colour sequence", "\x1b[1;31mred\x1b[0m", "red"},
    {"cursor and erase sequences", "\x1b[2J\x1b[H\x1b[?25lx\x1b[K", "x"},
    {"title string ended by BEL", "\x1b]0;title\ay", "y"},
    {"string ended by ESC backslash", "\x1bP1$r\x1b\\z", "z"},
    {"charset designation", "\x1b(Bq", "q"},
    {"two-byte escape", "\x1b=k", "k"},
    {"UTF-8 to the code page", "\xe2\x94\x8c\xe2\x94\x80\xc3\xa9", "\xda\xc4\x82"},
    {"UTF-8 the code page lacks", "\xe2\x82\xac!", "?!"},
    {"a broken UTF-8 sequence", "\xc3" "a", "?a"},
};

INSTANTIATE_TEST_SUITE_P(Output, TeletypeFiltering, testing::ValuesIn(Cases),
                         [](const auto& p) { return TestNameOf(p.param.name); });

TEST(TeletypeFilter, ASequenceCutBetweenReadsIsStillDropped) {
  TeletypeFilter filter;
  // The colour sequence is cut after "3", and the character E2 94 80 before its last byte; that
  // character is C4 in the code page.
  std::string shown = FilterChildOutput(filter, "a\x1b[3");
  shown += FilterChildOutput(filter, "1mb\xe2\x94");
  shown += FilterChildOutput(filter, "\x80");
  EXPECT_EQ(shown, "ab\xc4");
}

}  // namespace
