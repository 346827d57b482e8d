// The flag of unsaved changes: what the user does to the project sets it,
// what only looks at the project does not; and a name typed into the source
// list is the name the record carries.
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "form_fixture.h"

namespace fe::testing {
namespace {

using ui::MainForm;
using ui::StringGrid;

// Edits a cell the way the user does: select it, open its editor, put the
// text in, press Enter.
void TypeIntoCell(StringGrid* grid, int col, int row, const QString& text) {
  grid->setFocus();
  grid->SetCurrentCell(col, row);
  grid->editItem(grid->item(row, col));
  QLineEdit* editor = nullptr;
  for (auto* e : grid->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  ASSERT_NE(editor, nullptr) << "the cell's editor is open";
  editor->selectAll();
  editor->insert(text);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the grid takes the text once the key is handled
}

using ModifiedFlag = FormTest;

TEST_F(ModifiedFlag, TypingIntoACellOfAnyOfTheFourGridsSetsIt) {
  struct Case {
    const char* grid;
    int col, row;
    const char* text;
    int page;
  } cases[] = {
      {"StringGrid1", 1, 1, "烟囱A", 0},  // a source name
      {"StringGrid2", 1, 2, "0.15", 1},   // a standard
      {"StringGrid2", 1, 3, "7", 1},      // a rate
      {"StringGrid3", 3, 1, "20000", 2},  // a maximum distance
      {"StringGrid4", 2, 1, "250", 2},    // a discrete distance
  };
  for (const auto& c : cases) {
    MainForm& f = Start();
    f.MainPageControl1->SetActivePageIndex(c.page);
    QApplication::processEvents();
    auto* grid = f.findChild<StringGrid*>(c.grid);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(f.ProjectModified, 0);
    TypeIntoCell(grid, c.col, c.row, c.text);
    EXPECT_EQ(grid->Cell(c.col, c.row), c.text) << c.grid;
    EXPECT_EQ(f.ProjectModified, -1) << c.grid << " cell " << c.col << "," << c.row;
  }
}

TEST_F(ModifiedFlag, ANameTypedIntoTheSourceListIsTheRecordsNameAndCaptionsItsRateRow) {
  MainForm& f = Start();
  f.suiButton1Click();
  f.StringGrid2->SetCell(1, 4, "1");
  TypeIntoCell(f.StringGrid1, 1, 2, "锅炉 ");
  EXPECT_EQ(f.Sources[2].Name, "锅炉 ") << "the cell's text as typed";
  EXPECT_EQ(f.StringGrid2->Cell(0, 4), "锅炉 (g/s)");
  EXPECT_EQ(f.Sources[1].Name, "污染源1");
  // The check sees the new name: equal to source 1's once both are trimmed.
  TypeIntoCell(f.StringGrid1, 1, 1, "锅炉");
  EXPECT_FALSE(f.CheckData());
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"污染源名称重复！"});
}

TEST_F(ModifiedFlag, ATypeTypedIntoTheSourceListIsTheRecordsTypeAndShowsItsBox) {
  struct Case {
    const char* typed;
    const char* stored;
    QGroupBox* (*box)(MainForm&);
  } cases[] = {
      {"面源 ", "面源", [](MainForm& f) { return f.RzGroupBox4; }},
      {" 体源", "体源", [](MainForm& f) { return f.RzGroupBox5; }},
      {"火炬源", "火炬源", [](MainForm& f) { return f.RzGroupBox6; }},
      {"面", "面",
          [](MainForm& f) { return f.RzGroupBox3; }},  // no box of its own: the last one stays
  };
  for (const auto& c : cases) {
    MainForm& f = Start();
    TypeIntoCell(f.StringGrid1, 2, 1, c.typed);
    EXPECT_EQ(f.StringGrid1->Cell(2, 1), c.stored) << c.typed;
    EXPECT_EQ(f.Sources[1].SourceType, c.stored) << c.typed;
    EXPECT_TRUE(c.box(f)->isVisible()) << c.typed;
    EXPECT_EQ(f.ProjectModified, -1) << c.typed;
  }
  // What the check refuses is the record's type, the one the cell shows.
  EXPECT_FALSE(Form().CheckData());
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"污染源类型无效！"});
}

TEST_F(ModifiedFlag, APresetNameTypedForAPollutantBringsItsStandard) {
  struct Case {
    const char* typed;
    const char* name;
    const char* standard;
  } cases[] = {
      {"NO2", "NO2", "0.24"},
      {" TSP ", "TSP", "0.9"},
      {"PM10", "PM10", "0.45"},
      {"Cl2", "Cl2", "0.1"},
      {"no2", "no2", "0.5"},  // the names are compared exactly: the
                              // standard stays
      {"CO", "CO", "0.5"},
  };
  for (const auto& c : cases) {
    MainForm& f = Start();
    f.MainPageControl1->SetActivePageIndex(1);
    QApplication::processEvents();
    TypeIntoCell(f.StringGrid2, 1, 1, c.typed);
    EXPECT_EQ(f.StringGrid2->Cell(1, 1), c.name) << c.typed;
    EXPECT_EQ(f.StringGrid2->Cell(1, 2), c.standard) << c.typed;
    EXPECT_EQ(f.ProjectModified, -1);
  }
}

TEST_F(ModifiedFlag, ClickingTheRadioThatIsAlreadyCheckedChangesNothing) {
  struct Case {
    const char* checked;  // already checked in a new project
    const char* other;    // the other radio of its group
    int page;
  } cases[] = {
      {"RzRadioButton3", "RzRadioButton4", 2},  // 农村 / 城市
      {"RzRadioButton1", "RzRadioButton2", 0},  // 自动 / 特殊角度
  };
  for (const auto& c : cases) {
    MainForm& f = Start();
    f.StringGrid1->SetCell(2, 1, "面源");
    f.ShowSourceParams();
    f.MainPageControl1->SetActivePageIndex(c.page);
    QApplication::processEvents();
    auto* checked = f.findChild<ui::RadioButton*>(c.checked);
    auto* other = f.findChild<ui::RadioButton*>(c.other);
    ASSERT_TRUE(checked->Checked());
    f.ProjectModified = 0;
    QTest::mouseClick(checked, Qt::LeftButton);
    EXPECT_TRUE(checked->Checked());
    EXPECT_EQ(f.ProjectModified, 0) << c.checked << " clicked again";
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_TRUE(other->Checked());
    EXPECT_EQ(f.ProjectModified, -1) << c.other << " clicked";
  }
}

using UnitBox = FormTest;

// The unit of the whole rate table: the rows say which unit their rates are
// in at every moment, and what is left in the box is one of the three units.
TEST_F(UnitBox, CaptionsEveryRateRowAndLeavesOneOfTheThreeUnits) {
  MainForm& f = Start();
  f.suiButton1Click();
  f.StringGrid2->SetCell(1, 4, "3.6");
  f.MainPageControl1->SetActivePageIndex(1);
  QApplication::processEvents();
  f.ProjectModified = 0;
  struct Case {
    const char* typed;
    const char* whileTyping;  // the unit in the captions before leaving
    const char* left;         // the box's text once left
  } cases[] = {
      {"kg/h", "kg/h", "kg/h"},
      {" t/a ", " t/a ", "t/a"},
      {"mg/s", "mg/s", "g/s"},
      {"m3/h", "m3/h", "g/s"},
  };
  for (const auto& c : cases) {
    f.ComboBox9->setFocus(Qt::TabFocusReason);
    f.ComboBox9->lineEdit()->selectAll();
    QTest::keyClicks(f.ComboBox9->lineEdit(), c.typed);
    EXPECT_EQ(f.ProjectModified, -1) << c.typed;
    EXPECT_EQ(f.StringGrid2->Cell(0, 3), std::string("污染源1(") + c.whileTyping + ")") << c.typed;
    EXPECT_EQ(f.StringGrid2->Cell(0, 4), std::string("污染源2(") + c.whileTyping + ")") << c.typed;
    f.StringGrid2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.ComboBox9->Text(), c.left) << c.typed;
    EXPECT_EQ(f.StringGrid2->Cell(0, 3), std::string("污染源1(") + c.left + ")") << c.typed;
    EXPECT_EQ(f.StringGrid2->Cell(0, 4), std::string("污染源2(") + c.left + ")") << c.typed;
    EXPECT_EQ(f.StringGrid2->Cell(1, 3), "5") << "rates are never converted";
    EXPECT_EQ(f.StringGrid2->Cell(1, 4), "3.6");
    f.ProjectModified = 0;
  }
  // An item chosen from the list counts as typed.
  f.ComboBox9->setFocus(Qt::TabFocusReason);
  f.ComboBox9->setCurrentIndex(1);
  emit f.ComboBox9->activated(1);
  EXPECT_EQ(f.StringGrid2->Cell(0, 4), "污染源2(kg/h)");
  EXPECT_EQ(f.ProjectModified, -1);
}

}  // namespace
}  // namespace fe::testing
