#pragma once
// A table of cell texts, addressed by column and row from 0 as the grids
// are: what a grid shows, so that every export reads exactly the same texts.
#include <algorithm>
#include <string>
#include <vector>

namespace fe {

class Table {
 public:
  Table() = default;
  Table(int colCount, int rowCount) { Resize(colCount, rowCount); }

  int ColCount() const { return cols_; }
  int RowCount() const { return rows_; }
  // Keeps the texts of the cells that stay; new cells are empty.
  void Resize(int colCount, int rowCount) {
    std::vector<std::string> cells(static_cast<size_t>(colCount) * rowCount);
    for (int c = 0; c < std::min(cols_, colCount); ++c)
      for (int r = 0; r < std::min(rows_, rowCount); ++r)
        cells[static_cast<size_t>(r) * colCount + c] = std::move(Cell(c, r));
    cells_ = std::move(cells);
    cols_ = colCount;
    rows_ = rowCount;
  }
  std::string& Cell(int col, int row) { return cells_.at(Index(col, row)); }
  const std::string& Cell(int col, int row) const { return cells_.at(Index(col, row)); }
  bool operator==(const Table&) const = default;

 private:
  size_t Index(int col, int row) const {
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return cells_.size();  // at() throws
    return static_cast<size_t>(row) * cols_ + col;
  }
  int cols_ = 0;
  int rows_ = 0;
  std::vector<std::string> cells_;
};

}  // namespace fe
