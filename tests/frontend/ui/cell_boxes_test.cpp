// The in-cell boxes: the source type over column 2 of the source list and
// the pollutant name over row 1 of the pollutant table.
#include <QLineEdit>
#include <QTest>

#include "form_fixture.h"

namespace fe::testing {
namespace {

using ui::ComboBox;
using ui::MainForm;
using ui::StringGrid;

// The box lies over its cell, one pixel inside at the top left.
void ExpectOverCell(ComboBox* box, StringGrid* grid, int col, int row) {
  const QRect cell = grid->visualItemRect(grid->item(row, col));
  EXPECT_EQ(box->geometry(), QRect(cell.left() + 1, cell.top() + 1, cell.width(), cell.height()));
}

// What the user types (or pastes) over the box's whole text.
void Type(ComboBox* box, const char* text) {
  box->lineEdit()->selectAll();
  box->lineEdit()->insert(QString::fromUtf8(text));
}

using CellBoxes = FormTest;

TEST_F(CellBoxes, TheTypeBoxCoversTheTypeCellAndSetsTheTypeAsItChanges) {
  MainForm& f = Start();
  f.suiButton1Click();
  f.StringGrid1->setFocus(Qt::TabFocusReason);
  f.StringGrid1->SetCurrentCell(1, 1);
  EXPECT_FALSE(f.ComboBox1->isVisible()) << "the name column has none";
  f.ProjectModified = 0;
  f.StringGrid1->SetCurrentCell(2, 2);
  ASSERT_TRUE(f.ComboBox1->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), f.ComboBox1);
  EXPECT_EQ(f.ComboBox1->Text(), "点源");
  ExpectOverCell(f.ComboBox1, f.StringGrid1, 2, 2);
  EXPECT_EQ(f.ProjectModified, 0) << "selecting changes nothing";

  // An item chosen.
  f.ComboBox1->setCurrentIndex(1);
  emit f.ComboBox1->activated(1);
  EXPECT_EQ(f.StringGrid1->Cell(2, 2), "面源");
  EXPECT_EQ(f.Sources[2].SourceType, "面源");
  EXPECT_TRUE(f.RzGroupBox4->isVisible());
  EXPECT_EQ(f.ProjectModified, -1);
  // Typed, blanks and all: stored without them, the box shown at once.
  Type(f.ComboBox1, "火炬源 ");
  EXPECT_EQ(f.StringGrid1->Cell(2, 2), "火炬源");
  EXPECT_EQ(f.Sources[2].SourceType, "火炬源");
  EXPECT_TRUE(f.RzGroupBox6->isVisible());
  // A text that is no type is stored; the boxes stay as they were.
  Type(f.ComboBox1, "xyz");
  EXPECT_EQ(f.Sources[2].SourceType, "xyz");
  EXPECT_TRUE(f.RzGroupBox6->isVisible());
  Type(f.ComboBox1, " 体源 ");
  // Leaving hides it and keeps the trimmed text.
  f.RzEdit1->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(f.ComboBox1->isVisible());
  EXPECT_EQ(f.StringGrid1->Cell(2, 2), "体源");
  EXPECT_EQ(f.Sources[2].SourceType, "体源");
  EXPECT_TRUE(f.RzGroupBox5->isVisible());
  EXPECT_EQ(f.Sources[1].SourceType, "点源");
}

TEST_F(CellBoxes, TheNameBoxCoversTheNameCellAndBringsThePresetStandardOnLeaving) {
  struct Case {
    const char* typed;
    const char* name;
    const char* standardOnLeaving;
  } cases[] = {
      {"NO2", "NO2", "0.24"},
      {" H2S ", "H2S", "0.01"},
      {"no2", "no2", "0.5"},
      {"甲苯", "甲苯", "0.5"},
  };
  for (const auto& c : cases) {
    MainForm& f = Start();
    f.MainPageControl1->SetActivePageIndex(1);
    QApplication::processEvents();
    f.StringGrid2->setFocus(Qt::TabFocusReason);
    f.StringGrid2->SetCurrentCell(1, 2);
    EXPECT_FALSE(f.ComboBox2->isVisible()) << "the standards are edited in place";
    f.StringGrid2->SetCurrentCell(1, 1);
    ASSERT_TRUE(f.ComboBox2->isVisible());
    EXPECT_EQ(f.ComboBox2->Text(), "SO2");
    ExpectOverCell(f.ComboBox2, f.StringGrid2, 1, 1);
    EXPECT_EQ(f.ComboBox2->count(), 8);
    f.ProjectModified = 0;
    Type(f.ComboBox2, c.typed);
    EXPECT_EQ(f.StringGrid2->Cell(1, 1), c.name) << c.typed;
    EXPECT_EQ(f.StringGrid2->Cell(1, 2), "0.5") << "the standard waits for the box to be left";
    EXPECT_EQ(f.ProjectModified, -1);
    f.StringGrid2->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(f.ComboBox2->isVisible());
    EXPECT_EQ(f.StringGrid2->Cell(1, 1), c.name);
    EXPECT_EQ(f.StringGrid2->Cell(1, 2), c.standardOnLeaving) << c.typed;
  }
}

// A box left open over a cell of the project that is replaced must not
// write its text into the new project when it loses the focus later.
TEST_F(CellBoxes, ABoxOpenWhenTheProjectIsReplacedIsClosedWithoutWriting) {
  for (bool load : {false, true}) {
    MainForm& f = Start();
    const std::string file = ExeDir() + "p.tvmd";
    if (load) {
      dialogs.FileNames.push_back(file);
      f.N9Click();  // 另存为: the new project, one point source
    }
    f.suiButton1Click();
    f.StringGrid1->setFocus(Qt::TabFocusReason);
    f.StringGrid1->SetCurrentCell(2, 2);
    ASSERT_TRUE(f.ComboBox1->isVisible());
    Type(f.ComboBox1, "面源");
    f.MainPageControl1->SetActivePageIndex(1);
    f.StringGrid2->setFocus(Qt::TabFocusReason);
    f.StringGrid2->SetCurrentCell(1, 1);
    ASSERT_TRUE(f.ComboBox2->isVisible());
    Type(f.ComboBox2, "NO2");
    if (load) f.LoadProject(file);
    else f.NewProject();
    EXPECT_FALSE(f.ComboBox1->isVisible());
    EXPECT_FALSE(f.ComboBox2->isVisible());
    f.RzEdit2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.StringGrid1->Cell(2, 1), "点源") << (load ? "load" : "new");
    EXPECT_EQ(f.Sources[1].SourceType, "点源");
    EXPECT_EQ(f.StringGrid2->Cell(1, 1), "SO2");
    EXPECT_EQ(f.StringGrid2->Cell(1, 2), "0.5");
    EXPECT_EQ(f.ProjectModified, 0);
  }
}

TEST_F(CellBoxes, AClickOnTheCurrentTypeCellOpensTheBoxAgain) {
  MainForm& f = Start();
  f.StringGrid1->setFocus(Qt::TabFocusReason);
  f.StringGrid1->SetCurrentCell(2, 1);
  ASSERT_TRUE(f.ComboBox1->isVisible());
  f.RzEdit1->setFocus(Qt::TabFocusReason);
  ASSERT_FALSE(f.ComboBox1->isVisible());
  const QRect cell = f.StringGrid1->visualItemRect(f.StringGrid1->item(1, 2));
  QTest::mouseClick(f.StringGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  EXPECT_TRUE(f.ComboBox1->isVisible());
  EXPECT_EQ(f.ComboBox1->Text(), "点源");
}

}  // namespace
}  // namespace fe::testing
