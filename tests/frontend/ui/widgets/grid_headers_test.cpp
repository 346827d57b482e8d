// A grid's fixed rows and columns are its headings: they stay in view while
// the other cells scroll under them, as the pollutant names over a result
// table of a hundred rows must, and a press on a heading in view is a press
// on that heading.
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "widgets/string_grid.h"

namespace fe::ui {
namespace {

class GridHeaders : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.resize(300, 160);  // far smaller than its cells
    for (int r = 0; r < 60; ++r)
      for (int c = 0; c < 12; ++c) grid.SetCell(c, r, std::to_string(c) + "," + std::to_string(r));
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    unscrolled = Shot();
  }
  QImage Shot() {
    QApplication::processEvents();
    return grid.grab().toImage();
  }
  // The part of the grid's picture that shows the cells' area band.
  QImage Band(const QImage& shot, const QRect& band) {
    const QPoint at = grid.viewport()->mapTo(&grid, band.topLeft());
    return shot.copy(QRect(at, band.size()));
  }
  int FixedHeight() { return grid.rowHeight(0) + grid.rowHeight(1); }
  int FixedWidth() { return grid.columnWidth(0); }

  StringGrid grid{"G", 12, 60, nullptr, 2, 1};  // two fixed rows, one fixed column
  QImage unscrolled;
};

TEST_F(GridHeaders, FixedRowsStayInViewWhenTheCellsScrollDown) {
  grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
  const QImage scrolled = Shot();
  const QRect top(0, 0, grid.viewport()->width(), FixedHeight());
  EXPECT_EQ(Band(scrolled, top), Band(unscrolled, top))
      << "the two heading rows are drawn where they were";
  // The band is the headings' also for the mouse.
  int col = -1, row = -1;
  ASSERT_TRUE(grid.MouseToCell(grid.columnViewportPosition(3) + 5, 3, col, row));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 3);
  ASSERT_TRUE(
      grid.MouseToCell(grid.columnViewportPosition(3) + 5, grid.rowHeight(0) + 3, col, row));
  EXPECT_EQ(row, 1);
  // Below the band the scrolled cells.
  ASSERT_TRUE(grid.MouseToCell(grid.columnViewportPosition(3) + 5, FixedHeight() + 3, col, row));
  EXPECT_GT(row, 2);
}

TEST_F(GridHeaders, FixedColumnsStayInViewWhenTheCellsScrollRight) {
  grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
  const QImage scrolled = Shot();
  const QRect left(0, 0, FixedWidth(), grid.viewport()->height());
  EXPECT_EQ(Band(scrolled, left), Band(unscrolled, left));
  int col = -1, row = -1;
  ASSERT_TRUE(grid.MouseToCell(3, grid.rowViewportPosition(4) + 3, col, row));
  EXPECT_EQ(col, 0);
  EXPECT_EQ(row, 4);
}

TEST_F(GridHeaders, BothWaysTheCornerStaysAndACellMovedToIsNotHiddenUnderTheHeadings) {
  grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
  grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
  const QImage scrolled = Shot();
  const QRect corner(0, 0, FixedWidth(), FixedHeight());
  EXPECT_EQ(Band(scrolled, corner), Band(unscrolled, corner));
  int col = -1, row = -1;
  ASSERT_TRUE(grid.MouseToCell(3, 3, col, row));
  EXPECT_EQ(col, 0);
  EXPECT_EQ(row, 0);

  // The first body cell, made current by the keys, is shown below and right
  // of the headings, not under them.
  grid.SetCurrentCell(1, 2);
  grid.scrollTo(grid.model()->index(2, 1));
  QApplication::processEvents();
  EXPECT_GE(grid.rowViewportPosition(2), FixedHeight());
  EXPECT_GE(grid.columnViewportPosition(1), FixedWidth());
  EXPECT_EQ(Band(Shot(), QRect(0, 0, grid.viewport()->width(), grid.viewport()->height())),
      Band(unscrolled, QRect(0, 0, grid.viewport()->width(), grid.viewport()->height())))
      << "back at the start the grid looks as it did";
}

// The current cell moved far down and right (Ctrl+A makes the last cell
// current): the headings shown are still the fixed rows and columns, at the
// cells' scroll, not the cells around the current one.
TEST_F(GridHeaders, MovingTheCurrentCellFarAwayLeavesTheHeadingsInPlace) {
  grid.SetCurrentCell(11, 59);
  grid.scrollTo(grid.model()->index(59, 11));
  const QImage far = Shot();
  ASSERT_GT(grid.verticalScrollBar()->value(), 0);
  ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
  const int v = grid.verticalScrollBar()->value(), h = grid.horizontalScrollBar()->value();
  const QRect top(0, 0, grid.viewport()->width(), FixedHeight());
  const QRect left(0, 0, FixedWidth(), grid.viewport()->height());
  grid.verticalScrollBar()->setValue(0);
  EXPECT_EQ(Band(far, top), Band(Shot(), top)) << "the heading rows at the same sideways scroll";
  grid.verticalScrollBar()->setValue(v);
  grid.horizontalScrollBar()->setValue(0);
  EXPECT_EQ(Band(far, left), Band(Shot(), left)) << "the heading column at the same scroll down";
  grid.horizontalScrollBar()->setValue(h);
  const QRect corner(0, 0, FixedWidth(), FixedHeight());
  EXPECT_EQ(Band(far, corner), Band(unscrolled, corner));
}

// Scrolled sideways, the columns go under the fixed ones whole: the first
// column shown beside them starts where they end, and none is cut by them,
// whatever the columns' widths.
TEST_F(GridHeaders, ColumnsScrollUnderTheFixedOnesWhole) {
  grid.setColumnWidth(1, 150);
  grid.setColumnWidth(2, 70);
  QScrollBar* bar = grid.horizontalScrollBar();
  for (int step = 0; step < 4; ++step) {
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QApplication::processEvents();
    ASSERT_GT(bar->value(), 0);
    bool startsAtTheBand = false;
    for (int c = grid.FixedCols(); c < grid.ColCount(); ++c) {
      const int x = grid.columnViewportPosition(c);
      if (x == FixedWidth()) startsAtTheBand = true;
      EXPECT_FALSE(x < FixedWidth() && x + grid.columnWidth(c) > FixedWidth())
          << "column " << c << " is cut by the fixed column at step " << step;
    }
    EXPECT_TRUE(startsAtTheBand) << "step " << step;
  }
  // And back: every step left shows the column before, up to the start.
  while (bar->value() > 0) {
    const int before = bar->value();
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    ASSERT_LT(bar->value(), before);
  }
  EXPECT_EQ(grid.columnViewportPosition(1), FixedWidth());
}

}  // namespace
}  // namespace fe::ui
