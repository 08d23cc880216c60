// Where the section menu puts its items: one, two or three columns by the
// number of sections, centred on row 14.
#include "viewer/menu_layout.h"

#include "platform/machine/short_string.h"
#include "screen/video.h"
#include "store/line_access.h"
#include "viewer/section_menu.h"
#include "viewer/title_preparation.h"

// Column12Items counts columns 1 and 2 together, so it is the number of the last item in column 2.
Byte ColumnCount = 1, Column1Items = 0, Column12Items = 0, BaseRow = 0;
Byte ColumnX[4] = {};

namespace {

constexpr Byte ThreeColumnTitleLimit = 22;

// The remainder after column 1 is split again, rounding up: 40 items give 14, then 26 left as 13
// and 13, so Column12Items is 27 and BaseRow is 14 - 7 = 7.
void LayOutThreeColumns(Byte n, Byte w) {
  Column1Items = Byte(n / 3 + (n % 3 != 0 ? 1 : 0));
  Byte r = Byte(n - Column1Items);
  Column12Items = Byte(Column1Items + r / 2 + (r % 2 != 0 ? 1 : 0));
  ColumnX[1] = Byte(17 - w / 2);
  ColumnX[2] = Byte(41 - w / 2);
  ColumnX[3] = Byte(65 - w / 2);
  BaseRow = Byte(14 - Column1Items / 2);
}

// Titles all share one width, so either every title is cut or none is.
bool CutTitlesToThreeColumns() {
  // The cut is made in the index record itself, so the titles stay short in memory afterwards.
  IndexRecord& record = Index();
  bool cut = false;
  for (Byte i = 1; i <= record.SectionCount; ++i) {
    ShortString<40>& title = record.SectionTitles[i - 1];
    if (title.Length() > ThreeColumnTitleLimit) {
      title.SetLength(ThreeColumnTitleLimit);
      cut = true;
    }
  }
  return cut;
}

}  // namespace

void LayOutSectionMenu() {
  Byte n = Index().SectionCount;
  Byte w = SectionTitleWidth;
  if (n < 17) {
    ColumnCount = 1;
    ColumnX[1] = Byte(41 - w / 2);
    // BaseRow is the row above the first item. With 8 items it is 10, lowered to 9, so they fill
    // rows 10 to 17; with 16 it is 6, raised to 7, for rows 8 to 23.
    BaseRow = Byte(14 - n / 2);
    if (n < 9) --BaseRow;
    if (n == 16) ++BaseRow;
  } else if (n < 33) {
    ColumnCount = 2;
    Column1Items = Byte(n / 2 + (n % 2 != 0 ? 1 : 0));
    ColumnX[1] = Byte(21 - w / 2);
    ColumnX[2] = Byte(61 - w / 2);
    BaseRow = Byte(14 - Column1Items / 2);
    if (n > 30) ++BaseRow;
  } else {
    ColumnCount = 3;
    LayOutThreeColumns(n, w);
    if (CutTitlesToThreeColumns()) {
      SectionTitleWidth = ThreeColumnTitleLimit;
      // The column positions depend on the width and must be computed again after a cut. At width
      // 40 the first pass wraps 17 - 20 to 253; at 22 the columns start at 6, 30 and 54.
      LayOutThreeColumns(n, ThreeColumnTitleLimit);
    }
  }
}

Byte MenuItemColumn() {
  Byte s = MenuSelection;
  // ColumnCount is tested first because the one-column layout leaves the item counts unset.
  if (ColumnCount == 1 || s <= Column1Items) return ColumnX[1];
  if (ColumnCount == 2 || s <= Column12Items) return ColumnX[2];
  return ColumnX[3];
}

Byte MenuItemRow() {
  Byte s = MenuSelection;
  if (ColumnCount == 1 || s <= Column1Items) return Byte(BaseRow + s);
  if (ColumnCount == 2 || s <= Column12Items) return Byte(BaseRow + s - Column1Items);
  return Byte(BaseRow + s - Column12Items);
}

void DrawMenuItem() {
  PutAttrStr(MenuItemColumn(), MenuItemRow(), MakeAttr(MenuFg, MenuBg),
             Index().SectionTitles[MenuSelection - 1]);
}

void DrawMenuItemSelected() {
  PutAttrStr(MenuItemColumn(), MenuItemRow(), MenuSelectedAttr,
             Index().SectionTitles[MenuSelection - 1]);
}
