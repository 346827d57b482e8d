#pragma once
// Qt widgets with the control behaviour the form relies on: a change made by
// program code runs the same handler as a change made by the user, except
// for combo boxes, whose item index and text can be set quietly.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVector>
#include <functional>
#include <string>

#include "table/selection.h"
#include "table/table.h"

class QPainter;

namespace fe::ui {

QString Q(const std::string& utf8);
std::string S(const QString& text);

// A one-line edit. OnChange runs whenever the text changes, typed or set by
// code (not when it is set to the text it already holds). OnKeyPress sees
// every typed character before it reaches the text and may drop it by
// setting it to 0; keys that give no character are not shown to it.
class Edit : public QLineEdit {
  Q_OBJECT
 public:
  Edit(const QString& name, QWidget* parent);
  std::string Text() const { return S(text()); }
  void SetText(const std::string& t) { setText(Q(t)); }

  std::function<void()> OnChange, OnEnter, OnExit;
  std::function<void(QChar& key)> OnKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// A radio button. OnClick runs when the user checks it by a click (or the
// keyboard) and when code checks it, each time only while it was unchecked.
class RadioButton : public QRadioButton {
  Q_OBJECT
 public:
  RadioButton(const QString& name, const QString& caption, QWidget* parent);
  bool Checked() const { return isChecked(); }
  // Checking runs OnClick when the state changes; unchecking is quiet and
  // also works for the last checked button of its group.
  void SetChecked(bool checked);
  std::function<void()> OnClick;

 protected:
  // Notes whether the user's click checks the button; a click on the button
  // that is already checked changes nothing and runs no handler.
  void nextCheckState() override;

 private:
  bool clickChecks_ = false;
};

// A group box of check items. OnChange(index) runs whenever an item's state
// changes, by the user or by code.
class CheckGroup : public QGroupBox {
  Q_OBJECT
 public:
  CheckGroup(
      const QString& name, const QString& caption, const QStringList& items, QWidget* parent);
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  int Count() const { return static_cast<int>(items_.size()); }
  QCheckBox* Item(int index) const { return items_.at(index); }
  std::function<void(int index)> OnChange;

 private:
  QVector<QCheckBox*> items_;
};

// A combo box. OnChange runs when the user picks an item or types; setting
// the item index or the text from code runs nothing. OnExit runs when it
// loses the focus.
class ComboBox : public QComboBox {
  Q_OBJECT
 public:
  ComboBox(const QString& name, const QStringList& items, bool editable, QWidget* parent);
  int ItemIndex() const { return currentIndex(); }
  void SetItemIndex(int index) { setCurrentIndex(index); }
  // The text shown: the edit's text, the selected item, or with no item the
  // text shown in its place.
  std::string Text() const;
  void SetText(const std::string& text);
  std::function<void()> OnChange, OnExit;

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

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
  void SetFixedRows(int rows);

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
  bool quiet_ = false;
  // The press being held was not the grid's to handle (not the left button,
  // a fixed cell, or beside the cells): its moves and release are not either.
  bool pressPassedBy_ = false;
};

// A page control whose pages can be chosen by index.
class PageControl : public QTabWidget {
  Q_OBJECT
 public:
  PageControl(const QString& name, QWidget* parent);
  int ActivePageIndex() const { return currentIndex(); }
  void SetActivePageIndex(int index) { setCurrentIndex(index); }
  // Adds a page as a plain widget for absolutely placed children.
  QWidget* AddPage(const QString& name, const QString& caption);
};

// A group box of radio items with one item index (-1: none). OnClick runs
// when the user picks an item and when code sets another index.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(
      const QString& name, const QString& caption, const QStringList& items, QWidget* parent);
  int ItemIndex() const;
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(items_.size()); }
  std::function<void()> OnClick;

 private:
  QVector<QRadioButton*> items_;
};

// A multi-line text box; Lines are its text split at the line ends.
class Memo : public QPlainTextEdit {
  Q_OBJECT
 public:
  Memo(const QString& name, QWidget* parent);
  QStringList Lines() const;
  void SetLines(const QStringList& lines);
};

}  // namespace fe::ui
