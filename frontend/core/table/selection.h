#pragma once
// The selection of a grid as a rectangle of columns and rows, and the
// selections its header clicks and Ctrl+A make. Pure: the form reads its
// grid's selection into a GridRect and sets it back from one.
#include <optional>

namespace fe {

// Columns Left..Right and rows Top..Bottom, both ends included, counted from 0
// as the grids are.
struct GridRect {
  int Left = 0;
  int Top = 0;
  int Right = -1;
  int Bottom = -1;
  bool operator==(const GridRect&) const = default;
};

// True when the cell lies in the selection; false outside it, and when the
// selection could not be read (nothing given).
constexpr bool IsCellSelected(const std::optional<GridRect>& selection, int col, int row) {
  return selection && selection->Left <= col && col <= selection->Right && selection->Top <= row &&
         row <= selection->Bottom;
}

// Every cell outside row 0 and column 0: what a click on the top-left cell and
// Ctrl+A select. It starts at row 1 also where a grid has a second fixed row.
// Empty (Right < Left or Bottom < Top) for a grid of one column or one row.
constexpr GridRect AllBodyCells(int colCount, int rowCount) {
  return {1, 1, colCount - 1, rowCount - 1};
}

// The selection a left click on the cell (col, row) makes: the top-left cell
// selects every body cell, a column header its column from row 1, a row header
// its row from column 1. Any other cell (or none, col or row < 0) gives
// nothing: the grid selects as it always does.
constexpr std::optional<GridRect> HeaderClickSelection(
    int colCount, int rowCount, int col, int row) {
  if (col == 0 && row == 0) return AllBodyCells(colCount, rowCount);
  if (row == 0 && col > 0) return GridRect{col, 1, col, rowCount - 1};
  if (col == 0 && row > 0) return GridRect{1, row, colCount - 1, row};
  return std::nullopt;
}

// The cells over which a grid shows the hand cursor: row 0 and column 0.
constexpr bool IsHeaderCell(int col, int row) {
  return (col == 0 && row >= 0) || (row == 0 && col >= 0);
}

}  // namespace fe
