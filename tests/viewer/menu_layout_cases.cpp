/*
 * Keeps one fixed table of expected menu layouts and works out from a chosen row where each item
 * stands and how much of its title shows.
 */
#include "menu_layout_cases.h"

#include <algorithm>
#include <stdexcept>

const std::vector<MenuLayoutCase>& MenuLayoutCases() {
  static const std::vector<MenuLayoutCase> cases = {
      {2, 10, {36}, {2}, 13},
      {6, 22, {30}, {6}, 11},
      {8, 10, {36}, {8}, 10},
      {9, 10, {36}, {9}, 11},
      {16, 10, {36}, {16}, 8},
      {17, 10, {16, 56}, {9, 8}, 11},
      {18, 32, {5, 45}, {9, 9}, 11},
      {18, 40, {1, 41}, {9, 9}, 11},
      {20, 31, {6, 46}, {10, 10}, 10},
      {30, 10, {16, 56}, {15, 15}, 8},
      {31, 10, {16, 56}, {16, 15}, 8},
      {32, 10, {16, 56}, {16, 16}, 8},
      {33, 20, {7, 31, 55}, {11, 11, 11}, 10},
      {34, 30, {6, 30, 54}, {12, 11, 11}, 9},
      {56, 20, {7, 31, 55}, {19, 19, 18}, 6},
  };
  return cases;
}

// The first match wins: 18 sections are in the table twice, so 18 gives the 32-wide case, not the
// 40-wide one.
const MenuLayoutCase& LayoutFor(int sections) {
  for (const MenuLayoutCase& c : MenuLayoutCases()) {
    if (c.sections == sections) return c;
  }
  throw std::invalid_argument("no layout case for that many sections");
}

std::vector<ItemPlace> ItemPlaces(const MenuLayoutCase& c) {
  std::vector<ItemPlace> places;
  // Items run down one column before the next starts: with 17 sections, item 9 is at column 16,
  // row 19, and item 10 at column 56, row 11.
  for (std::size_t column = 0; column < c.columnX.size(); ++column) {
    for (int k = 1; k <= c.itemsPerColumn[column]; ++k) {
      places.push_back({c.columnX[column], c.firstRow + k - 1});
    }
  }
  return places;
}

int ShownTitleWidth(const MenuLayoutCase& c) {
  return c.columnX.size() == 3 ? std::min(c.titleWidth, 22) : c.titleWidth;
}
