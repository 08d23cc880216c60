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

// The steps of RunSectionMenu, each in its own file.
void LayOutSectionMenu();        // columns, rows and the three-column title cut
void DrawSectionMenu();          // frame, banner band, items and footer
Byte MenuSelectionLeft(Byte s);  // the item that Left selects from item s
Byte MenuSelectionRight(Byte s);
