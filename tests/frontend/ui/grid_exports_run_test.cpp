// The four result grids after real runs of the example project (the run
// buttons, the real model program beside the test's executable), on the real
// form: the menus guarded by a run's flag answer only after that run, and
// every grid saved as a worksheet is read back by xlrd, an independent
// reader, with every cell as its text or as the number its text reads as.
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <unistd.h>

#include "export/xls_sheet.h"
#include "form_fixture.h"

namespace fe::testing {
namespace {

namespace fs = std::filesystem;

// Every cell of the grid comes back: a text that is a plain decimal number
// (all of it read by strtod) as that number, any other text as itself.
void ExpectSheetHoldsTheGrid(const std::string& file, const ui::StringGrid* grid) {
  const auto cells = ReadXlsSheet(file).cells;
  int numbers = 0, texts = 0;
  for (int r = 0; r < grid->RowCount(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c) {
      const std::string text = grid->Cell(c, r);
      const auto it = cells.find({r, c});
      ASSERT_NE(it, cells.end()) << r << "," << c;
      char* end = nullptr;
      const double number = std::strtod(text.c_str(), &end);
      const bool isNumber = !text.empty() && *end == '\0';
      if (isNumber) {
        ++numbers;
        EXPECT_EQ(it->second.first, "n") << r << "," << c << " " << text;
        EXPECT_EQ(std::strtod(it->second.second.c_str(), nullptr), number) << text;
      } else {
        ++texts;
        EXPECT_EQ(it->second, (std::pair<std::string, std::string>{"t", text})) << r << "," << c;
      }
    }
  EXPECT_GT(numbers, 0);
  EXPECT_GT(texts, 0);
}

class ExampleRunGrids : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    UseRealModel();
  }
  ui::MainForm& Open() {
    ui::MainForm& form = OpenForm();
    form.LoadProject(std::string(EXAMPLES_DIR) + "/chemical_plant.tvmd");
    EXPECT_TRUE(dialogs.MessageTexts().empty());
    dialogs.Clear();
    return form;
  }
};

TEST_F(ExampleRunGrids, AfterARealRunTheMenusAnswerAndBothGridsAreSavedAsTheyAreShown) {
  ui::MainForm& f = Open();
  f.MainPageControl1->SetActivePageIndex(3);
  f.RzPageControl1->SetActivePageIndex(0);
  QApplication::processEvents();
  QMenu* menu = f.findChild<QMenu*>("PopupMenu_right");
  QTest::mouseClick(f.StringGrid5->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(menu->isVisible()) << "before the run";

  f.suiButton9->click();  // the main run with the real model
  ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
  ASSERT_GT(f.StringGrid5->RowCount(), 10);
  ASSERT_GT(f.StringGrid6->RowCount(), 4);
  f.RzPageControl1->SetActivePageIndex(0);
  QApplication::processEvents();
  QTest::mouseClick(f.StringGrid5->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(menu->isVisible()) << "after the run";
  menu->hide();

  dialogs.FileNames.push_back(ExeDir() + "results");
  f.N_Excel->trigger();
  dialogs.FileNames.push_back(ExeDir() + "statistics.xls");
  f.MenuItem1->trigger();
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  ASSERT_EQ(dialogs.History.size(), 2u);
  // The source chooser holds the run's first source, name and type.
  EXPECT_EQ(dialogs.History[0].Request.FileName, ui::S(f.ComboBox3->itemText(0)) + "计算结果.xls");
  EXPECT_NE(dialogs.History[0].Request.FileName.find("_"), std::string::npos);
  {
    SCOPED_TRACE("StringGrid5");
    ExpectSheetHoldsTheGrid(ExeDir() + "results.xls", f.StringGrid5);
  }
  {
    SCOPED_TRACE("StringGrid6");
    ExpectSheetHoldsTheGrid(ExeDir() + "statistics.xls", f.StringGrid6);
  }
}

// The protection distance run sets its own flag: the protection grid's menu
// answers only after it; the health protection grid's always does.
TEST_F(ExampleRunGrids, AfterTheProtectionRunsTheirGridsAnswerAndAreSavedAsTheyAreShown) {
  ui::MainForm& f = Open();
  f.MainPageControl1->SetActivePageIndex(3);
  f.RzPageControl1->SetActivePageIndex(4);
  QApplication::processEvents();
  QMenu* menu = f.findChild<QMenu*>("PopupMenu_AEPD");
  QTest::mouseClick(f.StringGrid7->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_FALSE(menu->isVisible()) << "before the protection run";

  f.suiButton13->click();
  ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
  f.suiButton18->click();
  ASSERT_TRUE(dialogs.MessageTexts().empty()) << dialogs.MessageTexts()[0];
  ASSERT_GT(f.StringGrid7->RowCount(), 1);
  ASSERT_GT(f.StringGrid8->RowCount(), 1);
  f.RzPageControl1->SetActivePageIndex(4);
  QApplication::processEvents();
  QTest::mouseClick(f.StringGrid7->viewport(), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_TRUE(menu->isVisible()) << "after the protection run";
  menu->hide();

  dialogs.FileNames.push_back(ExeDir() + "protection.xls");
  f.MenuItem4->trigger();
  dialogs.FileNames.push_back(ExeDir() + "health");
  f.MenuItem9->trigger();
  EXPECT_TRUE(dialogs.MessageTexts().empty());
  {
    SCOPED_TRACE("StringGrid7");
    ExpectSheetHoldsTheGrid(ExeDir() + "protection.xls", f.StringGrid7);
  }
  {
    SCOPED_TRACE("StringGrid8");
    ExpectSheetHoldsTheGrid(ExeDir() + "health.xls", f.StringGrid8);
  }
}

}  // namespace
}  // namespace fe::testing
