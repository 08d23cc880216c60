#pragma once
// The scrolling commands of the key tables.

void LineDown();
void LineUp();
void ColumnLeft();
void ColumnRight();
void TabLeft();
void TabRight();
void PageDown();
void PageUp();
void GoToStart();
void GoToEnd();
