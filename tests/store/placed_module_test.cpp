// Modules made from sources, placed as start-up places them: the section fields
// and the lines that the viewer's tests rely on.
#include <gtest/gtest.h>

#include <string>

#include "platform/machine/machine.h"
#include "store/line_access.h"
#include "tests/support/fixture_modules.h"
#include "tests/support/place_content.h"

namespace {

std::string Text(LineNumber line) {
  String text;
  LineText(line, text, true);
  return text.Str();
}

TEST(PlacedModule, NumberedSectionsStartAfterTheirSeparators) {
  for (int count : {1, 2, 17, 56}) {
    ResetMachine(MachineConfig());
    // Placed on a freshly reset machine for each count, so nothing of a larger or smaller module
    // remains.
    PlaceContentForTest(ModuleFromSource(NumberedSectionsSource(count, 3)));
    const IndexRecord& index = Index();
    ASSERT_EQ(index.SectionCount, count);
    ASSERT_EQ(index.SectionStartCount, count);
    // Two sections give 1 + 4 * 2 = 9 lines: the empty line, then separators at 2 and 6 with
    // headings at 3 and 7.
    EXPECT_EQ(TotalLines, 1 + 4 * count) << "the empty line, then a separator and three lines per section";
    for (int i = 1; i <= count; ++i) {
      // Sections count from 1 but the array from 0; the start is the heading's line, one past the
      // separator.
      LineNumber start = index.SectionStarts[i - 1];
      EXPECT_EQ(index.SectionTitles[i - 1].Str(), "Section " + std::to_string(i));
      EXPECT_EQ(Text(start - 1), "~") << "section " << i;
      EXPECT_EQ(Text(start), "Section " + std::to_string(i));
      // Must follow the reading of the heading directly, since the next Text call sets the flag
      // anew.
      EXPECT_EQ(CurrentLineRaw, 1) << "section " << i << " heading";
      EXPECT_EQ(Text(start + 2), "Line 3 of section " + std::to_string(i));
    }
  }
}

TEST(PlacedModule, ARefusedSourceFailsLoudly) {
  // A title of 41 characters is refused, and the refusal must reach the test as an exception.
  EXPECT_THROW(ModuleFromSource("@section " + std::string(41, 'x') + "\nx\n"), std::runtime_error);
}

}  // namespace
