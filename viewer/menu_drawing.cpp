// The section menu's picture: frame, banner band, items and footer, drawn once
// per opening.
#include "viewer/menu_drawing.h"

#include "platform/console/console.h"
#include "screen/shapes.h"
#include "screen/strings.h"
#include "screen/video.h"
#include "store/line_access.h"
#include "viewer/menu_layout.h"
#include "viewer/section_menu.h"
#include "viewer/small_writers.h"
#include "viewer/start_up.h"

namespace {

constexpr Byte LightShade = 0xB0, MediumShade = 0xB1, DarkShade = 0xB2, FullBlock = 0xDB;
constexpr Byte UpperHalfBlock = 0xDF, LowerHalfBlock = 0xDC;
constexpr Byte BannerMiddleWidth = 41;
constexpr Byte BannerTextColour = 14;  // yellow

const char* const MenuFooter = " Select with arrow keys, Enter to accept, Esc to cancel, Q to quit ";

// The ramp is 11 + 5 + 3 + 1 = 20 columns wide.
String BannerRampLeft() {
  return FillString(LightShade, 11) + FillString(MediumShade, 5) + FillString(DarkShade, 3) +
         FillString(FullBlock, 1);
}

// Ten light shades, one fewer than on the left: the row is 20 + 41 + 19 = 80.
String BannerRampRight() {
  return FillString(FullBlock, 1) + FillString(DarkShade, 3) + FillString(MediumShade, 5) +
         FillString(LightShade, 10);
}

void DrawBannerRow(Byte row, Byte middle) {
  PutAttrStr(1, row, MakeAttr(BannerRampFg, MenuBg),
             BannerRampLeft() + FillString(middle, BannerMiddleWidth) + BannerRampRight());
}

// The band takes two rows more than it has lines: with 3 lines, row 1 is the upper edge, rows 2 to
// 4 hold the text and row 5 is the lower edge. Without lines nothing is drawn, and the frame's top
// row stays visible.
void DrawBannerBand() {
  const IndexRecord& record = Index();
  if (record.BannerLineCount == 0) return;
  DrawBannerRow(1, UpperHalfBlock);
  for (Byte k = 1; k <= record.BannerLineCount; ++k) {
    DrawBannerRow(Byte(k + 1), ' ');
    PutCentred(1, 80, Byte(k + 1), BannerTextColour, MenuBg, record.BannerLines[k - 1]);
  }
  DrawBannerRow(Byte(record.BannerLineCount + 2), LowerHalfBlock);
}

}  // namespace

void DrawSectionMenu() {
  // The frame comes first because the banner and the footer are written over its top and bottom
  // rows.
  DrawFrame(1, 1, 80, ScreenRows, MenuFg, MenuBg, 1);
  if (!IsColourScreen()) {
    BannerRampFg = 7;
  } else {
    // BannerRampFg must be set before DrawBannerBand, since DrawBannerRow reads it.
    BannerRampFg = Index().MenuColourScheme == 2 ? 7 : 15;
  }
  DrawBannerBand();

  // DrawMenuItem takes no argument and draws the item in MenuSelection, so the loop counts with
  // that variable itself. The real choice is kept aside and restored before the bar is drawn over
  // its item.
  Byte chosen = MenuSelection;
  for (MenuSelection = 1; MenuSelection <= Index().SectionCount; ++MenuSelection) DrawMenuItem();
  MenuSelection = chosen;
  DrawMenuItemSelected();

  CellAttr itemAttr = MakeAttr(MenuFg, MenuBg);
  TextAttr = itemAttr;
  WriteCentred(1, 80, ScreenRows, itemAttr, MenuFooter);
}
