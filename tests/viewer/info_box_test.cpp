// The information box: its frame and lines, and the page it gives back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_modules.h"

namespace {

// InfoBoxShown's column test relies on the positions here: the first entry must stay one character
// long and the third 58, since it looks for them in rows 8 and 10. Odd and even lengths both
// occur, so the rounding of the centring is covered.
const std::vector<std::string> TenInfoLines = {
    "A", "", std::string(58, 'm'), "Line four", "5", "6", "7", "8", "9", "The tenth line"};

const EmbeddedContent& InfoModule(const std::vector<std::string>& infoLines) {
  ModulePlan plan = SectionModule(1, 10, 30);
  plan.lines[3] = "plain \x06highlighted\x05 plain";
  return WithRecord(BuildModule(plan), [&](IndexRecord& r) {
    r.InfoLineCount = Byte(infoLines.size());
    for (std::size_t i = 0; i < infoLines.size(); ++i) r.InfoLines[i] = infoLines[i];
  });
}

// The box as it should stand: columns 8 to 72, rows 6 to 20.
std::string ExpectedBoxRow(int row, const std::vector<std::string>& infoLines) {
  // Blank, corner, 61 line characters, corner and blank make the 65 columns from 8 to 72.
  if (row == 6) return " \xDA" + std::string(61, '\xC4') + "\xBF ";
  if (row == 20) return " \xC0" + std::string(61, '\xC4') + "\xD9 ";
  std::string inside(61, ' ');
  // Row 8 holds the first line and row 17 the tenth; rows 7, 18 and 19 stay empty inside the
  // frame.
  int i = row - 7;
  if (i >= 1 && i <= int(infoLines.size())) {
    const std::string& text = infoLines[i - 1];
    // An odd blank goes to the right: 14 characters leave 47, so 23 stand before the text and 24
    // after it. The text must not exceed 61 characters, because the unsigned subtraction would
    // wrap.
    inside.replace((61 - text.size()) / 2, text.size(), text);
  }
  return " \xB3" + inside + "\xB3 ";
}

struct BoxCase {
  const char* name;
  AdapterProfile adapter;
  std::vector<std::string> infoLines;
  Byte attr;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class InfoBoxShown : public testing::TestWithParam<BoxCase> {};

// The same module is run twice, without and with the key, and the first screen is the reference
// for the cells around the box.
TEST_P(InfoBoxShown, FramesTheCentredLinesAndLeavesTheRestOfThePage) {
  const BoxCase& c = GetParam();
  MachineConfig machine;
  machine.adapter = c.adapter;
  const EmbeddedContent& module = InfoModule(c.infoLines);
  const ScreenSnapshot page = RunOn(module, {}, machine).screen;
  const ScreenSnapshot box = RunOn(module, {Key::Char('i')}, machine).screen;
  for (int row = 1; row <= 25; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    bool boxRow = row >= 6 && row <= 20;
    for (int col = 1; col <= 80; ++col) {
      if (boxRow && col >= 8 && col <= 72) {
        EXPECT_EQ(box.Attr(col, row), c.attr) << col;
      } else {
        EXPECT_EQ(box.Char(col, row), page.Char(col, row)) << col;
        EXPECT_EQ(box.Attr(col, row), page.Attr(col, row)) << col;
      }
    }
    if (boxRow) {
      EXPECT_EQ(box.Text(row, 8, 72), ExpectedBoxRow(row, c.infoLines));
    }
  }
}

// NoLines expects the full box with an empty inside, so a line count of 0 does not keep it from
// opening.
INSTANTIATE_TEST_SUITE_P(
    Screens, InfoBoxShown,
    testing::Values(BoxCase{"ColourTenLines", AdapterProfile::Vga, TenInfoLines, 0x1F},
                    BoxCase{"MonochromeTenLines", AdapterProfile::Mda, TenInfoLines, 0x07},
                    BoxCase{"NoLines", AdapterProfile::Vga, {}, 0x1F}),
    [](const auto& param) { return std::string(param.param.name); });

// The columns are written as plain numbers here, apart from the formula in ExpectedBoxRow. Column
// 10 is the first inside the frame: 58 characters leave 3 blanks, 1 before and 2 after, and so
// start in column 11.
TEST(InfoBoxShown, OneCharacterStandsInColumn40AndFiftyEightFillColumns11To68) {
  const ScreenSnapshot box = RunOn(InfoModule(TenInfoLines), {Key::Char('I')}).screen;
  EXPECT_EQ(box.Char(40, 8), 'A');
  EXPECT_EQ(box.Text(8, 39, 41), " A ");
  EXPECT_EQ(box.Text(10, 11, 68), std::string(58, 'm'));
  EXPECT_EQ(box.Text(10, 10, 10) + box.Text(10, 69, 70), "   ");
}

struct ClosingKey {
  const char* name;
  Word key;
};

class InfoBoxClosed : public testing::TestWithParam<ClosingKey> {};

// Any key closes the box and does nothing else: an arrow would otherwise
// scroll, Esc would ask the quit question.
TEST_P(InfoBoxClosed, GivesBackEveryCellAndTheCursor) {
  // Right is pressed first in both runs, so the box has to give back a scrolled page and not
  // merely the opening screen.
  const EmbeddedContent& module = InfoModule(TenInfoLines);
  const ScreenSnapshot before = RunOn(module, {Key::Right}).screen;
  HeadlessResult after = RunOn(module, {Key::Right, Key::Char('i'), GetParam().key});
  ASSERT_FALSE(after.exited);
  EXPECT_EQ(after.screen.cells, before.cells);
  EXPECT_EQ(after.screen.video.cursorColumn, before.video.cursorColumn);
  EXPECT_EQ(after.screen.video.cursorRow, before.video.cursorRow);
  EXPECT_EQ(after.screen.video.cursorHidden, before.video.cursorHidden);
}

INSTANTIATE_TEST_SUITE_P(Keys, InfoBoxClosed,
                         testing::Values(ClosingKey{"X", Key::Char('x')}, ClosingKey{"F1", Key::F1},
                                         ClosingKey{"Down", Key::Down}, ClosingKey{"Esc", Key::Esc},
                                         ClosingKey{"Enter", Key::Enter}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
