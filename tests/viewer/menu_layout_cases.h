#pragma once
// The expected layouts of the section menu, shared by the layout and key tests.
#include <ostream>
#include <vector>

struct MenuLayoutCase {
  int sections;
  int titleWidth;
  std::vector<int> columnX;
  std::vector<int> itemsPerColumn;
  int firstRow;
};

inline void PrintTo(const MenuLayoutCase& c, std::ostream* os) { *os << c.sections << " sections"; }

struct ItemPlace {
  int x, row;
};

const std::vector<MenuLayoutCase>& MenuLayoutCases();
const MenuLayoutCase& LayoutFor(int sections);
std::vector<ItemPlace> ItemPlaces(const MenuLayoutCase& c);
int ShownTitleWidth(const MenuLayoutCase& c);
