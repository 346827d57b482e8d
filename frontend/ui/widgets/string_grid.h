#pragma once
// The string grid the form's tables are shown in, with its fixed rows and
// columns kept in view as headings while the other cells scroll.
#include <QTableWidget>
#include <functional>
#include <string>

#include "table/selection.h"
#include "table/table.h"
#include "widgets/qt_text.h"

class QPainter;

namespace fe::ui {

// A string grid: cells addressed (column, row) from 0, with FixedRows rows
// and FixedCols columns of headers that cannot be edited or selected by the
// user. The current cell is never a fixed one; the selection is a rectangle.
// Only the left button selects; a press on a fixed cell or beside the cells
// leaves the selection alone.
class StringGrid : public QTableWidget {
  Q_OBJECT
 public:
  StringGrid(const QString& name, int cols, int rows, QWidget* parent, int fixedRows = 1,
      int fixedCols = 1);

  // Columns Left..Right, rows Top..Bottom.
  using Rect = fe::GridRect;

  int RowCount() const { return rowCount(); }
  int ColCount() const { return columnCount(); }
  void SetRowCount(int rows);
  void SetColCount(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }

  std::string Cell(int col, int row) const;
  // Writes a cell from code; OnSetEditText does not run.
  void SetCell(int col, int row, const std::string& text);

  int Row() const { return currentRow(); }
  int Col() const { return currentColumn(); }
  // Makes a cell current as a selection by the user does (OnSelectCell runs
  // and may refuse). Fixed cells and cells outside the grid are refused.
  void SetCurrentCell(int col, int row);
  Rect Selection() const;
  // Selects the rectangle, fixed cells in it included, and makes its
  // bottom-right cell current, quietly (OnSelectCell does not run). An
  // empty rectangle leaves nothing but the current cell selected.
  void SetSelection(const Rect& rect);

  // Every cell's text exactly as shown, fixed rows and columns included.
  Table Cells() const;
  // The grid sized to the table and every cell written from it.
  void SetCells(const Table& table);

  // The cell under a point of the cells' area (the x, y the mouse handlers
  // get); false, with col and row -1, outside every cell.
  bool MouseToCell(int x, int y, int& col, int& row) const;
  // The mouse cursor over the cells.
  void SetCursor(Qt::CursorShape shape);
  Qt::CursorShape CursorShape() const;

  // OnSelectCell(col, row, canSelect) runs before a cell becomes current,
  // and when the current cell is clicked again.
  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
  // OnSetEditText(col, row, text) runs when the user has edited a cell in place.
  std::function<void(int col, int row, const std::string& text)> OnSetEditText;
  std::function<void()> OnClick;
  // OnMouseDown runs for every button pressed over the cells, after the
  // grid's own handling of the press; x and y are in the cells' area.
  std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>
      OnMouseDown;
  // OnMouseMove runs for every move over the cells, a button held or not.
  std::function<void(Qt::KeyboardModifiers shift, int x, int y)> OnMouseMove;
  // OnDrawCell(painter, rect, col, row) runs after the grid has drawn a cell,
  // to paint over it; rect is the cell's rectangle in the cells' area.
  std::function<void(QPainter& painter, const QRect& rect, int col, int row)> OnDrawCell;
  // OnKeyDown sees every key pressed in the grid (not in its cell editor)
  // before the grid's own keys; setting key to 0 keeps the grid from acting on it.
  std::function<void(int& key, Qt::KeyboardModifiers shift)> OnKeyDown;

  // The fixed rows and columns stay in view while the other cells scroll:
  // a point of the band they cover is their cell.
  QModelIndex indexAt(const QPoint& point) const override;
  // A cell moved to is shown clear of the fixed rows and columns.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void updateGeometries() override;

 private:
  // Both counts at once; a current cell the new counts cut off moves to the
  // last row or column left, and a current cell left on a fixed one moves to
  // the first body cell.
  void Resize(int cols, int rows);
  void StyleFixedCells();
  bool IsFixed(int col, int row) const { return row < fixedRows_ || col < fixedCols_; }
  // The height of the fixed rows and the width of the fixed columns.
  int FixedHeight() const;
  int FixedWidth() const;
  // Views of the same cells laid over the cells' area while it is scrolled:
  // the fixed rows along the top, the fixed columns down the left and their
  // corner. They take no mouse or keys; the grid beneath does.
  void BuildHeadingViews();
  void PlaceHeadingViews();
  // Sideways the cells scroll by whole columns from the first body column,
  // so that none is cut by the fixed columns: a scroll to `value` moves on
  // to the next column edge the way it went.
  void SnapToColumnEdge(int value);
  int lastHorizontal_ = 0;
  QTableView* topHeadings_ = nullptr;
  QTableView* leftHeadings_ = nullptr;
  QTableView* cornerHeadings_ = nullptr;
  void CurrentChanged(int row, int col, int oldRow, int oldCol);
  int fixedRows_, fixedCols_;
  // Set while code changes the cells or the current cell: the handlers for
  // the user's changes do not run (see QuietScope in string_grid.cpp).
  bool quiet_ = false;
  // The press being held was not the grid's to handle (not the left button,
  // a fixed cell, or beside the cells): its moves and release are not either.
  bool pressPassedBy_ = false;
};

}  // namespace fe::ui
