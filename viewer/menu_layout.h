#pragma once
// Where the section menu puts its items.
#include "platform/machine/types.h"

extern Byte ColumnCount, Column1Items, Column12Items, BaseRow;
extern Byte ColumnX[4];  // entries 1 to 3

void LayOutSectionMenu();  // columns, rows and the three-column title cut
Byte MenuItemColumn();
Byte MenuItemRow();
void DrawMenuItem();
void DrawMenuItemSelected();
