// The string grid's mouse and keys as the form's handlers see them: only the
// left button on a body cell selects, every press and move is handed on with
// its cell's position, and a key handler can keep the grid's own keys from
// acting.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "widgets/string_grid.h"

namespace fe::ui {
namespace {

class GridMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.resize(600, 200);  // wider and taller than its cells
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) grid.SetCell(c, r, std::to_string(c) + "," + std::to_string(r));
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
      int c, r;
      grid.MouseToCell(x, y, c, r);
      downs.push_back({b, c, r, grid.Col(), grid.Row()});
    };
  }
  QPoint Beside() { return grid.viewport()->rect().bottomRight() - QPoint(3, 3); }
  QPoint CellCentre(int col, int row) {
    return grid.visualRect(grid.model()->index(row, col)).center();
  }
  // Selects the block 2..3 x 2..3 as the user does, by a press and a shift press.
  void SelectBlock() {
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(3, 3));
    ASSERT_EQ(grid.Selection(), (StringGrid::Rect{2, 2, 3, 3}));
    downs.clear();
  }

  struct Down {
    Qt::MouseButton Button;
    int Col, Row;                // the cell under the mouse
    int CurrentCol, CurrentRow;  // the current cell when the handler ran
    bool operator==(const Down&) const = default;
  };
  StringGrid grid{"G", 4, 4, nullptr, 2, 1};  // two fixed rows, one fixed column
  std::vector<Down> downs;
};

TEST_F(GridMouse, OnlyTheLeftButtonOnABodyCellSelectsAndTheHandlerRunsAfterIt) {
  SelectBlock();
  QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, CellCentre(1, 2));
  EXPECT_EQ(grid.Selection(), (StringGrid::Rect{2, 2, 3, 3})) << "the right button selects nothing";
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(2, 0));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(0, 3));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 1));  // the second fixed row
  EXPECT_EQ(grid.Selection(), (StringGrid::Rect{2, 2, 3, 3}))
      << "fixed cells are not selected by a press";
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Beside());  // beside the cells
  EXPECT_EQ(grid.Selection(), (StringGrid::Rect{2, 2, 3, 3}));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 2));
  EXPECT_EQ(grid.Selection(), (StringGrid::Rect{1, 2, 1, 2}));
  const std::vector<Down> expected = {{Qt::RightButton, 1, 2, 3, 3}, {Qt::LeftButton, 2, 0, 3, 3},
      {Qt::LeftButton, 0, 3, 3, 3}, {Qt::LeftButton, 1, 1, 3, 3}, {Qt::LeftButton, -1, -1, 3, 3},
      {Qt::LeftButton, 1, 2, 1, 2}};
  EXPECT_EQ(downs, expected) << "every press is handed on, after the grid's own handling";
}

TEST_F(GridMouse, ARightDoubleClickNeitherSelectsNorEdits) {
  SelectBlock();
  QTest::mouseDClick(grid.viewport(), Qt::RightButton, {}, CellCentre(1, 3));
  for (const QLineEdit* editor : grid.findChildren<QLineEdit*>())
    EXPECT_FALSE(editor->isVisible()) << "no editor opened";
  EXPECT_EQ(grid.Selection(), (StringGrid::Rect{2, 2, 3, 3}));
}

TEST_F(GridMouse, MovesAreHandedOnWithAndWithoutAButtonAndTheCursorIsTheGrids) {
  std::vector<std::pair<int, int>> cells;
  grid.OnMouseMove = [&](Qt::KeyboardModifiers, int x, int y) {
    int c, r;
    grid.MouseToCell(x, y, c, r);
    cells.push_back({c, r});
  };
  QTest::mouseMove(grid.viewport(), CellCentre(0, 3));
  QTest::mouseMove(grid.viewport(), CellCentre(2, 2));
  QTest::mouseMove(grid.viewport(), Beside());
  EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 3}, {2, 2}, {-1, -1}}));
  grid.SetCursor(Qt::PointingHandCursor);
  EXPECT_EQ(grid.CursorShape(), Qt::PointingHandCursor);
  grid.SetCursor(Qt::ArrowCursor);
  EXPECT_EQ(grid.CursorShape(), Qt::ArrowCursor);
}

TEST_F(GridMouse, DraggingFromAFixedCellSelectsNothing) {
  SelectBlock();
  QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CellCentre(0, 2));
  QMouseEvent drag(QEvent::MouseMove, QPointF(CellCentre(3, 3)),
      grid.viewport()->mapToGlobal(QPointF(CellCentre(3, 3))), Qt::NoButton, Qt::LeftButton,
      Qt::NoModifier);
  QApplication::sendEvent(grid.viewport(), &drag);
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, CellCentre(3, 3));
  EXPECT_EQ(grid.Selection(), (StringGrid::Rect{2, 2, 3, 3}));
}

TEST(StringGrid, SelectionSetByCodeMayHoldFixedCellsAndMovesTheCurrentCellQuietly) {
  StringGrid g("G", 5, 6, nullptr, 2, 1);
  int selects = 0;
  g.OnSelectCell = [&](int, int, bool&) { ++selects; };
  g.SetSelection({1, 1, 4, 5});
  EXPECT_EQ(g.Selection(), (StringGrid::Rect{1, 1, 4, 5})) << "from the second fixed row";
  EXPECT_EQ(g.Col(), 4);
  EXPECT_EQ(g.Row(), 5);
  g.SetSelection({2, 1, 2, 9});
  EXPECT_EQ(g.Selection(), (StringGrid::Rect{2, 1, 2, 5})) << "limited to the grid";
  EXPECT_EQ(selects, 0);
  g.SetSelection({1, 1, 0, 5});  // empty
  EXPECT_EQ(g.Selection(), (StringGrid::Rect{2, 5, 2, 5})) << "the current cell is left";
}

TEST(StringGrid, CellsAreEveryTextAsShownHeadersIncluded) {
  StringGrid g("G", 3, 2, nullptr);
  g.SetCell(0, 0, "序号");
  g.SetCell(2, 0, "b");
  g.SetCell(1, 1, "1.50");
  Table expected(3, 2);
  expected.Cell(0, 0) = "序号";
  expected.Cell(2, 0) = "b";
  expected.Cell(1, 1) = "1.50";
  EXPECT_EQ(g.Cells(), expected);
}

// A table written into a grid sizes it and fills every cell; a smaller one
// written after it leaves none of the first behind.
TEST(StringGrid, SetCellsSizesTheGridToTheTable) {
  StringGrid g("G", 2, 2, nullptr);
  Table big(4, 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) big.Cell(c, r) = std::to_string(c) + "," + std::to_string(r);
  g.SetCells(big);
  EXPECT_EQ(g.Cells(), big);

  Table small(3, 2);
  small.Cell(2, 1) = "x";
  g.SetCells(small);
  EXPECT_EQ(g.ColCount(), 3);
  EXPECT_EQ(g.RowCount(), 2);
  EXPECT_EQ(g.Cells(), small) << "cells the small table leaves empty are empty";
}

TEST(StringGrid, AKeyHandlerThatClearsTheKeyKeepsTheGridFromActingOnIt) {
  StringGrid g("G", 3, 3, nullptr);
  g.SetCell(1, 1, "current");
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  std::vector<int> keys;
  bool clear = true;
  g.OnKeyDown = [&](int& key, Qt::KeyboardModifiers shift) {
    if (shift & Qt::ControlModifier) keys.push_back(key);
    if (clear) key = 0;
  };
  QGuiApplication::clipboard()->setText("before");
  QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  clear = false;
  QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "current")
      << "the grid's own copy, as the handler let it";
  // The Ctrl key's own press comes first, as on every keyboard.
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Control, Qt::Key_C, Qt::Key_Control, Qt::Key_C}));
}

}  // namespace
}  // namespace fe::ui
