// The string grid's cells, fixed cells, current cell and selection as code
// and the user change them.
#include "widgets/string_grid.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace fe::ui {
namespace {

TEST(StringGrid, FixedCellsAreNeitherEditableNorCurrent) {
  StringGrid g("G", 3, 3, nullptr);
  // Built without fixed counts, the grid has one fixed row and one fixed column, so the current
  // cell starts at 1,1.
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  // Each call names one fixed coordinate and one body coordinate, and is dropped whole: keeping
  // the body part would leave Row at 2 here.
  g.SetCurrentCell(0, 2);
  g.SetCurrentCell(2, 0);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  // item() takes the row first, unlike SetCurrentCell and Cell, so this is column 1 of the fixed
  // row.
  EXPECT_FALSE(g.item(0, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(g.item(2, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(g.item(2, 2)->flags() & Qt::ItemIsEditable);
  g.SetRowCount(5);
  EXPECT_FALSE(g.item(4, 0)->flags() & Qt::ItemIsEditable) << "new rows get their fixed cell";
}

TEST(StringGrid, SelectCellRunsBeforeAndMayRefuse) {
  StringGrid g("G", 3, 4, nullptr);
  std::vector<std::pair<int, int>> asked;
  g.OnSelectCell = [&](int c, int r, bool& can) {
    asked.push_back({c, r});
    can = r != 3;
  };
  g.SetCurrentCell(2, 2);
  EXPECT_EQ(g.Row(), 2);
  g.SetCurrentCell(1, 3);
  EXPECT_EQ(g.Row(), 2) << "refused";
  // The refused move is listed too, since the handler is asked before the cell changes.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 2}, {1, 3}}));
}

TEST(StringGrid, CodeWritesQuietlyInPlaceEditingReports) {
  StringGrid g("G", 3, 3, nullptr);
  std::vector<std::string> edits;
  g.OnSetEditText = [&](int c, int r, const std::string& t) {
    edits.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + t);
  };
  g.SetCell(1, 1, "a");
  EXPECT_TRUE(edits.empty());
  g.item(2, 2)->setText("typed");  // what the in-place editor does on commit
  EXPECT_EQ(edits, std::vector<std::string>{"2,2=typed"});
  EXPECT_EQ(g.Cell(2, 2), "typed");
  // Reading outside the 3 x 3 grid gives an empty text rather than failing.
  EXPECT_EQ(g.Cell(9, 9), "");
  g.SetColCount(2);
  EXPECT_EQ(g.Cell(2, 2), "") << "cells beyond the count are gone";
}

TEST(StringGrid, SelectionIsARectangle) {
  StringGrid g("G", 5, 5, nullptr);
  g.clearSelection();
  // Qt's range is given as top, left, bottom, right, so rows 1 to 3 and columns 2 to 4.
  g.setRangeSelected(QTableWidgetSelectionRange(1, 2, 3, 4), true);
  auto s = g.Selection();
  EXPECT_EQ(s.Left, 2);
  EXPECT_EQ(s.Top, 1);
  EXPECT_EQ(s.Right, 4);
  EXPECT_EQ(s.Bottom, 3);
}

}  // namespace
}  // namespace fe::ui
