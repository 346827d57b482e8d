/*
 * Shows a table whose first rows and columns are ordinary cells styled as headings, and reports
 * the user's actions through handlers. Code that writes cells or moves the current cell does so
 * inside a QuietScope, which sets the one flag that CurrentChanged and the itemChanged slot test
 * before calling a handler. Once the cells scroll, three more views on the same model and
 * selection are laid over the heading bands, and PlaceHeadingViews follows each scroll and size
 * change. Mouse events still go to the grid, so indexAt has to work out which cell is seen at a
 * point.
 */
#include "widgets/string_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

namespace fe::ui {

namespace {

// Keeps the grid's handlers for the user's changes from running while it
// lives; the flag gets back the state it had, so scopes may nest.
class QuietScope {
 public:
  explicit QuietScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~QuietScope() { flag_ = was_; }
  QuietScope(const QuietScope&) = delete;
  QuietScope& operator=(const QuietScope&) = delete;

 private:
  bool& flag_;
  bool was_;
};

// Draws a cell as the grid always does, then hands it to the grid's OnDrawCell.
class DrawCellDelegate : public QStyledItemDelegate {
 public:
  // The grid is also the parent, so the delegate lives no longer than the grid it points to. The
  // heading views use this same delegate, so OnDrawCell runs for the cells they draw too.
  explicit DrawCellDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
      const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!grid_->OnDrawCell) return;
    // Pens, brushes or clipping the handler sets must not carry over to the cells drawn next.
    painter->save();
    grid_->OnDrawCell(*painter, option.rect, index.column(), index.row());
    painter->restore();
  }

 private:
  StringGrid* grid_;
};

}  // namespace

StringGrid::StringGrid(
    const QString& name, int cols, int rows, QWidget* parent, int fixedRows, int fixedCols)
    : QTableWidget(rows, cols, parent), fixedRows_(fixedRows), fixedCols_(fixedCols) {
  setObjectName(name);
  setItemDelegate(new DrawCellDelegate(this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(22);
  // Has to follow setItemDelegate, because the heading views take over the delegate the grid has
  // at this moment.
  BuildHeadingViews();
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  StyleFixedCells();
  // Moves without a button held reach the mouse handler too.
  setMouseTracking(true);
  connect(this, &QTableWidget::currentCellChanged, this, &StringGrid::CurrentChanged);
  // Qt sends itemChanged for a change of flags or background as well as of text, so the styling
  // code needs the quiet flag just as SetCell does.
  connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (quiet_ || !OnSetEditText) return;
    OnSetEditText(item->column(), item->row(), S(item->text()));
  });
  // Without a body cell there is nothing that may be current, and the grid starts with no current
  // cell.
  if (rows > fixedRows && cols > fixedCols) {
    const QuietScope quiet(quiet_);
    setCurrentCell(fixedRows, fixedCols);
  }
}

// Gives every cell an item and sets its flags and background afresh, so it must run after each
// change of the counts: new cells have no item yet.
void StringGrid::StyleFixedCells() {
  const QuietScope quiet(quiet_);
  const QBrush fixedBrush = palette().button();
  for (int r = 0; r < rowCount(); ++r) {
    for (int c = 0; c < columnCount(); ++c) {
      QTableWidgetItem* it = item(r, c);
      if (!it) {
        it = new QTableWidgetItem();
        setItem(r, c, it);
      }
      if (IsFixed(c, r)) {
        it->setFlags(Qt::ItemIsEnabled);
        it->setBackground(fixedBrush);
      } else {
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        // An empty brush returns the cell to the view's normal background.
        it->setBackground(QBrush());
      }
    }
  }
}

void StringGrid::SetRowCount(int rows) { Resize(columnCount(), rows); }

void StringGrid::SetColCount(int cols) { Resize(cols, rowCount()); }

void StringGrid::Resize(int cols, int rows) {
  {
    const QuietScope quiet(quiet_);
    const int row = currentRow(), col = currentColumn();
    setRowCount(rows);
    setColumnCount(cols);
    // Reached when the removal left no current cell. With the current cell at column 3, row 9 and
    // a new size of 4 columns by 5 rows, it becomes column 3, row 4. A count of 0 gives an index
    // of -1, which IsFixed takes as fixed, so nothing is set.
    if (currentRow() < 0 && row >= 0) {
      const int lastRow = std::min(row, rows - 1), lastCol = std::min(col, cols - 1);
      if (!IsFixed(lastCol, lastRow)) setCurrentCell(lastRow, lastCol);
    }
  }
  StyleFixedCells();
  // Having no current cell gives -1 for both, which also counts as fixed, so the first body cell
  // becomes current in that case too.
  if (IsFixed(currentColumn(), currentRow()) && rows > fixedRows_ && cols > fixedCols_) {
    const QuietScope quiet(quiet_);
    setCurrentCell(fixedRows_, fixedCols_);
  }
}

// Qt takes the row first, the grid's own methods the column first. A cell without an item, or
// outside the grid, reads as an empty string.
std::string StringGrid::Cell(int col, int row) const {
  const QTableWidgetItem* it = item(row, col);
  return it ? S(it->text()) : std::string();
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
  // Writes outside the grid are dropped silently; fixed cells are written like others, which is
  // how headings get their text.
  if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return;
  const QuietScope quiet(quiet_);
  QTableWidgetItem* it = item(row, col);
  if (!it) {
    it = new QTableWidgetItem();
    setItem(row, col, it);
  }
  it->setText(Q(text));
}

void StringGrid::SetCurrentCell(int col, int row) {
  if (row < fixedRows_ || col < fixedCols_ || row >= rowCount() || col >= columnCount()) return;
  if (row == currentRow() && col == currentColumn()) {
    // Selecting the current cell again is still a selection.
    bool can = true;
    // The answer in can is not used: the cell is current already, so there is no move to undo.
    if (OnSelectCell) OnSelectCell(col, row, can);
    return;
  }
  // OnSelectCell is reached from here through Qt's currentCellChanged signal and CurrentChanged.
  setCurrentCell(row, col);
}

// Qt signals after the move, so Row() and Col() already give the new cell while OnSelectCell runs,
// and a refusal is carried out by moving back. A fixed cell is refused without asking the handler.
void StringGrid::CurrentChanged(int row, int col, int oldRow, int oldCol) {
  if (quiet_ || row < 0 || col < 0) return;
  bool can = !IsFixed(col, row);
  if (can && OnSelectCell) OnSelectCell(col, row, can);
  if (!can && oldRow >= 0 && oldCol >= 0) {
    // Moving back signals again; unless quiet, it would ask OnSelectCell about the old cell.
    const QuietScope quiet(quiet_);
    setCurrentCell(oldRow, oldCol);
  }
}

StringGrid::Rect StringGrid::Selection() const {
  // The rectangle that holds every selected cell.
  const auto ranges = selectedRanges();
  if (!ranges.isEmpty()) {
    Rect rect{
        ranges[0].leftColumn(), ranges[0].topRow(), ranges[0].rightColumn(), ranges[0].bottomRow()};
    // Ranges of columns 1..2 in row 1 and columns 2..3 in rows 2..4 give columns 1..3, rows 1..4.
    for (const auto& r : ranges) {
      rect.Left = std::min(rect.Left, r.leftColumn());
      rect.Top = std::min(rect.Top, r.topRow());
      rect.Right = std::max(rect.Right, r.rightColumn());
      rect.Bottom = std::max(rect.Bottom, r.bottomRow());
    }
    return rect;
  }
  // With nothing selected the current cell stands as a rectangle of one cell; with no current cell
  // either, all four values are -1.
  return {currentColumn(), currentRow(), currentColumn(), currentRow()};
}

void StringGrid::SetSelection(const Rect& rect) {
  {
    const QuietScope quiet(quiet_);
    clearSelection();
    // The rectangle is cut to the grid: in 5 columns by 4 rows, 1..9 by 1..9 becomes columns 1..4,
    // rows 1..3. One that is empty or wholly outside ends with left > right or top > bottom and
    // selects nothing.
    const int left = std::max(rect.Left, 0), top = std::max(rect.Top, 0);
    const int right = std::min(rect.Right, columnCount() - 1),
              bottom = std::min(rect.Bottom, rowCount() - 1);
    if (left <= right && top <= bottom) {
      // The current cell first: moving it would reset the selection.
      if (!IsFixed(right, bottom))
        selectionModel()->setCurrentIndex(
            model()->index(bottom, right), QItemSelectionModel::NoUpdate);
      setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
    }
  }
  viewport()->update();
}

Table StringGrid::Cells() const {
  Table table(columnCount(), rowCount());
  for (int r = 0; r < rowCount(); ++r)
    for (int c = 0; c < columnCount(); ++c) table.Cell(c, r) = Cell(c, r);
  return table;
}

void StringGrid::SetCells(const Table& table) {
  // The size comes first, since SetCell ignores cells outside the grid. The numbers of fixed rows
  // and columns stay as they were.
  Resize(table.ColCount(), table.RowCount());
  for (int r = 0; r < table.RowCount(); ++r)
    for (int c = 0; c < table.ColCount(); ++c) SetCell(c, r, table.Cell(c, r));
}

// --- The fixed rows and columns over the scrolled cells ----------------------

void StringGrid::BuildHeadingViews() {
  for (QTableView** view : {&topHeadings_, &leftHeadings_, &cornerHeadings_}) {
    auto* v = new QTableView(this);
    // Sharing the model and the selection model keeps texts, selection and current cell the same
    // in all views with nothing to copy.
    v->setModel(model());
    v->setSelectionModel(selectionModel());
    v->setItemDelegate(itemDelegate());
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setFrameShape(QFrame::NoFrame);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setFocusPolicy(Qt::NoFocus);
    // They share the grid's current cell, which must not scroll them.
    v->setAutoScroll(false);
    // Pixel steps here and in the grid itself let PlaceHeadingViews pass the horizontal scroll
    // value straight on.
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The mouse reaches the grid beneath, whose indexAt knows the band.
    v->setAttribute(Qt::WA_TransparentForMouseEvents);
    v->hide();
    *view = v;
  }
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceHeadingViews(); });
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    SnapToColumnEdge(value);
    PlaceHeadingViews();
  });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceHeadingViews(); });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceHeadingViews(); });
}

// A scroll value equal to the summed widths of the first body columns puts the next column right
// beside the fixed ones. With body columns 64 wide, going from 0 to 20 ends at 64, and going from
// 128 back to 100 ends at 64.
void StringGrid::SnapToColumnEdge(int value) {
  QScrollBar* bar = horizontalScrollBar();
  const bool forward = value > lastHorizontal_;
  int target = value;
  // The two ends of the range are left alone, so the last column can be brought fully into view
  // even where the maximum is not a column edge.
  if (fixedCols_ > 0 && value > bar->minimum() && value < bar->maximum()) {
    // The edges: the widths of the first body columns added up.
    int below = 0, edge = 0;
    for (int c = fixedCols_; c < columnCount() && edge < value; ++c) {
      below = edge;
      edge += columnWidth(c);
    }
    if (edge <= value) target = value;  // past the last edge
    else target = forward ? std::min(edge, bar->maximum()) : below;
  }
  // Stored before setValue, which runs this method again through valueChanged. That second call
  // finds a column edge or an end of the range, keeps it, and the recursion stops.
  lastHorizontal_ = target;
  if (target != value) bar->setValue(target);
}

int StringGrid::FixedHeight() const {
  int h = 0;
  // The grid may have fewer rows than fixedRows_, so the sum stops at the rows there are.
  for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r) h += rowHeight(r);
  return h;
}

int StringGrid::FixedWidth() const {
  int w = 0;
  for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c) w += columnWidth(c);
  return w;
}

// Each view is shown only while the cells are scrolled its way; unscrolled,
// the grid's own fixed cells are where the views would be.
void StringGrid::PlaceHeadingViews() {
  // Qt can call updateGeometries while the constructor is still at work, before the views exist.
  if (!topHeadings_) return;
  const int fh = FixedHeight(), fw = FixedWidth();
  const int h = horizontalScrollBar()->value(), v = verticalScrollBar()->value();
  const bool down = fh > 0 && v > verticalScrollBar()->minimum();
  const bool right = fw > 0 && h > horizontalScrollBar()->minimum();
  // In the grid's coordinates, as the heading views are children of the grid and not of its
  // viewport.
  const QRect area = viewport()->geometry();
  auto place = [&](QTableView* view, bool shown, int width, int height, int hValue, int vValue) {
    if (!shown || width <= 0 || height <= 0) {
      view->hide();
      return;
    }
    // All columns and rows are matched, not just the fixed ones, because the top view scrolls over
    // every column and the left view over every row. Sizes that agree are not set again, which
    // spares a new layout.
    for (int c = 0; c < columnCount(); ++c)
      if (view->columnWidth(c) != columnWidth(c)) view->setColumnWidth(c, columnWidth(c));
    for (int r = 0; r < rowCount(); ++r)
      if (view->rowHeight(r) != rowHeight(r)) view->setRowHeight(r, rowHeight(r));
    view->setShowGrid(showGrid());
    view->setPalette(palette());
    view->setFont(font());
    view->setGeometry(area.x(), area.y(), width, height);
    view->show();
    view->raise();
    // Set last, because a scroll bar cuts a value to its range, and the range depends on the
    // view's size and its sections.
    view->horizontalScrollBar()->setValue(hValue);
    view->verticalScrollBar()->setValue(vValue);
  };
  // The top band follows sideways scrolling only and the left band vertical scrolling only. The
  // corner follows neither and is raised last, to cover the place where the other two cross.
  place(topHeadings_, down, area.width(), std::min(fh, area.height()), h, 0);
  place(leftHeadings_, right, std::min(fw, area.width()), area.height(), 0, v);
  place(cornerHeadings_, down && right, std::min(fw, area.width()), std::min(fh, area.height()), 0,
      0);
}

void StringGrid::updateGeometries() {
  // The base class goes first, so that the bands are placed by the new viewport and scroll ranges.
  QTableWidget::updateGeometries();
  PlaceHeadingViews();
}

QModelIndex StringGrid::indexAt(const QPoint& point) const {
  auto inFixed = [](int at, int count, const std::function<int(int)>& size) {
    for (int i = 0, end = 0; i < count; ++i) {
      end += size(i);
      if (at < end) return i;
    }
    return -1;
  };
  // Row and column are found separately, since a point may lie in one band only. With one fixed
  // row 22 high and the grid scrolled down, y = 10 gives row 0, where rowAt would give the row
  // scrolled beneath the band. While a band is hidden, rowAt and columnAt are right as they are.
  int row = -1, col = -1;
  if (topHeadings_ && !topHeadings_->isHidden() && point.y() >= 0 && point.y() < FixedHeight())
    row = inFixed(
        point.y(), std::min(fixedRows_, rowCount()), [this](int r) { return rowHeight(r); });
  else row = rowAt(point.y());
  if (leftHeadings_ && !leftHeadings_->isHidden() && point.x() >= 0 && point.x() < FixedWidth())
    col = inFixed(
        point.x(), std::min(fixedCols_, columnCount()), [this](int c) { return columnWidth(c); });
  else col = columnAt(point.x());
  if (row < 0 || col < 0) return {};
  return model()->index(row, col, rootIndex());
}

void StringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTableWidget::scrollTo(index, hint);
  if (!index.isValid()) return;
  // Scrolled so far that the cell lies under the fixed rows or columns: back
  // until it is clear of them.
  if (index.row() >= fixedRows_) {
    QScrollBar* bar = verticalScrollBar();
    while (bar->value() > bar->minimum() && rowViewportPosition(index.row()) < FixedHeight())
      bar->setValue(bar->value() - 1);
  }
  if (index.column() >= fixedCols_) {
    // With fixed columns, a step of one pixel is widened by SnapToColumnEdge to the previous
    // column edge: with columns 64 wide, 128 goes to 127 and on to 64. The loop thus goes back by
    // whole columns.
    QScrollBar* bar = horizontalScrollBar();
    while (bar->value() > bar->minimum() && columnViewportPosition(index.column()) < FixedWidth())
      bar->setValue(bar->value() - 1);
  }
}

bool StringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  const QModelIndex hit = indexAt(QPoint(x, y));
  col = hit.isValid() ? hit.column() : -1;
  row = hit.isValid() ? hit.row() : -1;
  return hit.isValid();
}

void StringGrid::SetCursor(Qt::CursorShape shape) { viewport()->setCursor(shape); }

Qt::CursorShape StringGrid::CursorShape() const { return viewport()->cursor().shape(); }

// A click on the current cell selects it again, as a click on another cell
// selects that one. Other buttons, fixed cells and the space beside the
// cells only take the focus.
void StringGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const QModelIndex hit = indexAt(at);
  pressPassedBy_ =
      event->button() != Qt::LeftButton || !hit.isValid() || IsFixed(hit.column(), hit.row());
  if (pressPassedBy_) {
    setFocus(Qt::MouseFocusReason);
  } else {
    // Noted before the base class handles the press, which may move the current cell. A press on
    // another cell reports through CurrentChanged, and without this check OnSelectCell would run
    // twice for it.
    const bool onCurrent = hit.row() == currentRow() && hit.column() == currentColumn();
    QTableWidget::mousePressEvent(event);
    if (onCurrent && OnSelectCell && hit.row() == currentRow() && hit.column() == currentColumn()) {
      bool can = true;
      OnSelectCell(hit.column(), hit.row(), can);
    }
  }
  // Both handlers run for each press, passed by or not, OnClick first.
  if (OnClick) OnClick();
  if (OnMouseDown) OnMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
  // A drag that began with a passed-by press is kept from the base class, which could change the
  // selection; OnMouseMove still hears of it.
  if (!(pressPassedBy_ && event->buttons() != Qt::NoButton)) QTableWidget::mouseMoveEvent(event);
  const QPoint at = event->position().toPoint();
  if (OnMouseMove) OnMouseMove(event->modifiers(), at.x(), at.y());
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressPassedBy_) QTableWidget::mouseReleaseEvent(event);
  // With several buttons down, the flag holds until the last one is released.
  if (event->buttons() == Qt::NoButton) pressPassedBy_ = false;
}

// A second press that the grid would not handle as a first one is handled as
// a first one: no editing starts from it.
void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex hit = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !hit.isValid() || IsFixed(hit.column(), hit.row())) {
    // Taking the press path means OnClick and OnMouseDown run for this second press too.
    mousePressEvent(event);
    return;
  }
  QTableWidget::mouseDoubleClickEvent(event);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (OnKeyDown) {
    int key = event->key();
    OnKeyDown(key, event->modifiers());
    // Only 0 has an effect; with another value the base class still gets the event with its
    // original key.
    if (key == 0) {
      event->accept();
      return;
    }
  }
  QTableWidget::keyPressEvent(event);
}

}  // namespace fe::ui
