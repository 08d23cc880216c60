#pragma once
// The full-screen section menu.
#include "screen/video.h"

extern Byte MenuSelection;
extern Byte MenuFg, MenuBg, BannerRampFg;
extern CellAttr MenuSelectedAttr;
extern Byte ColumnCount, Column1Items, Column12Items, BaseRow;
extern Byte ColumnX[4];  // entries 1 to 3

void SectionMenuCommand();
void RunSectionMenu();
Byte MenuItemColumn();
Byte MenuItemRow();
void DrawMenuItem();
void DrawMenuItemSelected();
