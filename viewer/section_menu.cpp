// The section menu command: colours, a cleared screen, the menu, the jump and
// the page drawn again.
#include "viewer/section_menu.h"

#include "screen/blink.h"
#include "screen/key_codes.h"
#include "screen/windows.h"
#include "store/line_access.h"
#include "viewer/menu_keys.h"
#include "viewer/prompts.h"
#include "viewer/start_up.h"
#include "viewer/status_rows.h"
#include "viewer/text_display.h"

Byte MenuSelection = 1;
Byte MenuFg = 15, MenuBg = 1, BannerRampFg = 15;
CellAttr MenuSelectedAttr = 0x30;

namespace {

struct MenuColourRow {
  Byte fg, bg;
  CellAttr selected;
};
// Rows 1 to 3 of the colour table; entry 0 is the monochrome row.
constexpr MenuColourRow MenuColourTable[4] = {
    {15, 0, 0x70}, {15, 1, 0x30}, {7, 0, 0x30}, {15, 4, 0x70}};

void ChooseMenuColours() {
  Byte row = 0;
  if (IsColourScreen()) {
    IndexRecord& record = Index();
    if (record.MenuColourScheme < 1 || record.MenuColourScheme > 3) record.MenuColourScheme = 1;
    row = record.MenuColourScheme;
  }
  MenuFg = MenuColourTable[row].fg;
  MenuBg = MenuColourTable[row].bg;
  MenuSelectedAttr = MenuColourTable[row].selected;
}

}  // namespace

void SectionMenuCommand() {
  BlinkOff(AdapterClass);
  ChooseMenuColours();
  FillRect(1, 1, 80, ScreenRows, MenuFg, MenuBg, ' ');
  RunSectionMenu();
  if (LastPromptKey != EscKey) {
    TopLine = Index().SectionStarts[MenuSelection - 1];
    TopOffset = Word(TopLine - 1);
  }
  DrawStatusRows();
  DrawTextArea();
}
