#include "table/selection.h"

#include <gtest/gtest.h>

namespace fe {
namespace {

TEST(Selection, ACellIsSelectedOnlyInsideTheRectangleEndsIncluded) {
  const GridRect sel{2, 1, 4, 3};
  struct Case {
    int col, row;
    bool selected;
  } cases[] = {{2, 1, true}, {4, 3, true}, {3, 2, true}, {1, 2, false}, {5, 2, false},
      {3, 0, false}, {3, 4, false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsCellSelected(sel, c.col, c.row), c.selected) << c.col << "," << c.row;
  EXPECT_FALSE(IsCellSelected(std::nullopt, 3, 2));  // the selection could not be read
}

TEST(Selection, HeaderClicksSelectFromRowAndColumnOne) {
  // A grid of 6 columns and 5 rows, two of them fixed as in the statistics grid.
  EXPECT_EQ(
      HeaderClickSelection(6, 5, 0, 0), (GridRect{1, 1, 5, 4}));  // the second fixed row included
  EXPECT_EQ(HeaderClickSelection(6, 5, 3, 0), (GridRect{3, 1, 3, 4}));
  EXPECT_EQ(HeaderClickSelection(6, 5, 0, 2), (GridRect{1, 2, 5, 2}));
  EXPECT_EQ(HeaderClickSelection(6, 5, 0, 1), (GridRect{1, 1, 5, 1}));
  EXPECT_FALSE(HeaderClickSelection(6, 5, 2, 2));
  EXPECT_FALSE(HeaderClickSelection(6, 5, -1, -1));  // no cell under the mouse
  EXPECT_EQ(AllBodyCells(6, 5), (GridRect{1, 1, 5, 4}));
}

TEST(Selection, TheHandCursorShowsOverRowZeroAndColumnZero) {
  EXPECT_TRUE(IsHeaderCell(0, 0));
  EXPECT_TRUE(IsHeaderCell(0, 7));
  EXPECT_TRUE(IsHeaderCell(3, 0));
  EXPECT_FALSE(IsHeaderCell(1, 1));
  EXPECT_FALSE(IsHeaderCell(-1, 0));  // outside every cell
  EXPECT_FALSE(IsHeaderCell(0, -1));
}

}  // namespace
}  // namespace fe
