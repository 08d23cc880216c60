// The range of the section being read, and the preparation of the titles.
#include <gtest/gtest.h>

#include <cstring>

#include "core_harness.h"
#include "platform/machine/machine.h"
#include "platform/machine/memory.h"
#include "viewer/sections.h"
#include "viewer/start_up.h"
#include "viewer/title_preparation.h"

namespace {

// Only the record is needed: it goes into conventional memory of a reset machine.
void PlaceRecord(const ModulePlan& plan) {
  const EmbeddedContent& module = BuildModule(plan);
  ResetMachine(MachineConfig{});
  // IndexPtr is set first because the copy takes its destination from it. Entry 0 of the line
  // table then gives the line count, which the range tests expect as the end of the last section.
  IndexPtr = Ptr(0x2000, 0);
  std::memcpy(HostAddress(IndexPtr), module.indexRecord.data(), module.indexRecord.size());
  TotalLines = Index().LineTable[0];
}

ModulePlan WithStarts(int lineCount, std::vector<LineNumber> starts) {
  ModulePlan plan;
  // The range tests look at line numbers only, so the text of the lines is a bare "x".
  plan.lines = std::vector<std::string>(std::size_t(lineCount), "x");
  for (LineNumber s : starts) plan.sections.push_back({s, "Title"});
  return plan;
}

struct RangeCase {
  LineNumber topLine, first, last;
};

void ExpectRanges(const std::vector<RangeCase>& cases) {
  for (const RangeCase& c : cases) {
    TopLine = c.topLine;
    TopOffset = Word(c.topLine - 1);
    EXPECT_EQ(SectionStart(), c.first) << "TopLine " << c.topLine;
    EXPECT_EQ(SectionEnd(), c.last) << "TopLine " << c.topLine;
  }
}

TEST(SectionRange, HoldsTopLineAndTakesEarlyLinesIntoTheFirstSection) {
  PlaceRecord(WithStarts(3784, {3, 185, 323}));
  // The top lines sit on both sides of each start: 184 still belongs to the first section, 185
  // opens the second, and that one ends at 322, one before the next start.
  ExpectRanges({{1, 3, 184}, {2, 3, 184}, {3, 3, 184}, {184, 3, 184}, {185, 185, 322},
                {322, 185, 322}, {323, 323, 3784}, {400, 323, 3784}, {3784, 323, 3784}});
}

TEST(SectionRange, OneSectionRunsToTheLastLine) {
  PlaceRecord(WithStarts(50, {3}));
  ExpectRanges({{1, 3, 50}, {3, 3, 50}, {50, 3, 50}});
}

TEST(SectionRange, NoSectionIsTheWholeManuscript) {
  PlaceRecord(WithStarts(50, {}));
  ExpectRanges({{1, 1, 50}, {30, 1, 50}});
}

TEST(TitlePreparation, TrimsAndPadsToTheLongest) {
  ModulePlan plan = WithStarts(10, {1, 4, 7, 9});
  plan.sections[0].second = "Alpha";
  plan.sections[1].second = "Twelve chars        ";  // stored with 20 characters
  plan.sections[2].second = "  Nine ch";
  plan.sections[3].second = "     ";
  PlaceRecord(plan);
  PadTitles();
  // Trailing blanks are cut before the longest title is taken: the lengths become 5, 12, 9 and 0,
  // so the width is 12 and not the 20 characters stored. Leading blanks count, which leaves "
  // Nine ch" three short, and the all-blank title is filled up from nothing.
  EXPECT_EQ(SectionTitleWidth, 12);
  EXPECT_EQ(Index().SectionTitles[0].Str(), "Alpha       ");
  EXPECT_EQ(Index().SectionTitles[1].Str(), "Twelve chars");
  EXPECT_EQ(Index().SectionTitles[2].Str(), "  Nine ch   ");
  EXPECT_EQ(Index().SectionTitles[3].Str(), std::string(12, ' '));
}

TEST(TitlePreparation, NoSectionsLeavesTheSlotsAlone) {
  PlaceRecord(WithStarts(10, {}));
  // Read before the call, so the check holds whatever filler the slot contains.
  Byte slotLength = Index().SectionTitles[0].length;  // filler of an unused slot
  PadTitles();
  EXPECT_EQ(SectionTitleWidth, 0);
  EXPECT_EQ(Index().SectionTitles[0].length, slotLength);
}

TEST(TitlePreparation, TrimRightKeepsLeadingBlanks) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"", ""}, {"   ", ""}, {" a b  ", " a b"}, {"ab", "ab"}};
  for (const Case& c : cases) {
    ShortString<40> s(c.in);
    TrimRight(s);
    EXPECT_EQ(s.Str(), c.out) << '"' << c.in << '"';
  }
}

}  // namespace
