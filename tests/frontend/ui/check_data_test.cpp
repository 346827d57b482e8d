// The check of the project on the real form: every message, the page and
// cell it turns to, and the control that gets the focus (the table of
// check_failures.h, shared with check_places_test.cpp).
#include <functional>

#include "check_failures.h"
#include "form_fixture.h"

namespace fe::testing {
namespace {

using ui::MainForm;

using check_cases::MetMode;

using CheckData = FormTest;

// The grids of a new project hold one data row each, so CheckData must fill element 1 of
// AutoDistances and DiscreteDistances from them and go no further: the 1234 put into element 2
// beforehand has to survive.
TEST_F(CheckData, TheNewProjectPassesAndFillsOneElementOfEachTable) {
  MainForm& f = Start();
  f.AutoDistances[2].MaxDistance = 1234;
  EXPECT_TRUE(f.CheckData());
  EXPECT_TRUE(dialogs.History.empty());
  EXPECT_EQ(f.AutoDistances[1].MinDistance, 10);
  EXPECT_EQ(f.AutoDistances[1].MaxDistance, 25000);
  EXPECT_EQ(f.AutoDistances[2].MaxDistance, 1234) << "rows beyond the grid are left";
  EXPECT_EQ(f.DiscreteDistances[1].Distance, 100);
}

TEST_F(CheckData, EachBrokenCheckShowsItsMessageOnceAtItsPlace) {
  for (const auto& c : CheckFailureCases()) {
    if (!c.form) continue;
    MainForm& f = Start();
    c.form(f);
    // No row of the table names page 3, so starting there makes each expected page turn visible; a
    // row with page -1 must still find page 3 when its message comes.
    f.MainPageControl1->SetActivePageIndex(3);
    f.suiButton9->setFocus();
    QApplication::processEvents();
    // Drops whatever was shown while the project was being broken, so that History holds the
    // messages of the check alone.
    dialogs.Clear();
    auto* grid = c.grid.empty() ? nullptr : f.findChild<ui::StringGrid*>(ui::Q(c.grid));
    const int columnBefore = grid ? grid->Col() : -1;
    // What the user sees when the message comes.
    int pageAtMessage = -2;
    QWidget* focusAtMessage = nullptr;
    dialogs.OnShown = [&](const ScriptedDialogs::Shown&) {
      pageAtMessage = f.MainPageControl1->ActivePageIndex();
      focusAtMessage = QApplication::focusWidget();
    };
    EXPECT_FALSE(f.CheckData()) << c.what;
    // The hook holds references to this iteration's locals, so it must be gone before they go out
    // of scope.
    dialogs.OnShown = nullptr;
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{c.message}) << c.what;
    if (!dialogs.History.empty()) {
      EXPECT_EQ(dialogs.History[0].Caption, "Tolvan3Model");
    }
    EXPECT_EQ(pageAtMessage, c.page < 0 ? 3 : c.page) << c.what;
    const std::string focusName = focusAtMessage ? ui::S(focusAtMessage->objectName()) : "nothing";
    // A named control that is disabled cannot take the focus.
    const std::string focus = c.disabled ? "" : c.focus;
    // A row that names no usable control asks for the focus only if the page stays at 3: then it
    // must still be on suiButton9. With a turned page and no such control, as for the wind limits
    // on page 2, the focus is left open.
    if (!focus.empty()) {
      EXPECT_EQ(focusName, focus) << c.what;
    } else if (c.page < 0 || c.page == 3) {
      EXPECT_EQ(focusAtMessage, f.suiButton9) << c.what << ": focus moved to " << focusName;
    }
    if (c.disabled) {
      EXPECT_NE(focusName, c.focus) << c.what;
    }
    if (grid) {
      EXPECT_EQ(grid->Col(), c.column < 0 ? columnBefore : c.column) << c.what;
      EXPECT_EQ(grid->Row(), c.row) << c.what;
    }
  }
}

TEST_F(CheckData, AFailedSourceCheckShowsThatSourcesBox) {
  MainForm& f = Start();
  f.suiButton1Click();
  f.StringGrid2->SetCell(1, 4, "2");
  SetSourceType(f, 2, "体源");
  f.RzEdit13->SetText("-3");
  // Makes source 1 current again, so that the check itself has to move to row 2 and swap
  // RzGroupBox3 for RzGroupBox5.
  f.StringGrid1->SetCurrentCell(1, 1);
  EXPECT_TRUE(f.RzGroupBox3->isVisible());
  EXPECT_FALSE(f.CheckData());
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"体源高度无效！"});
  EXPECT_EQ(f.StringGrid1->Row(), 2);
  EXPECT_TRUE(f.RzGroupBox5->isVisible());
  EXPECT_FALSE(f.RzGroupBox3->isVisible());
  EXPECT_EQ(f.RzEdit13->Text(), "-3");
}

TEST_F(CheckData, TrimsNamesAndPassesWhatTheBoundsAllow) {
  MainForm& f = Start();
  f.Sources[1].Name = "  烟囱1 ";
  f.StringGrid2->SetCell(1, 1, " SO2 ");
  f.StringGrid2->SetCell(1, 3, "0");  // a rate of 0 counts as given
  f.RzCheckGroup1->SetChecked(0, true);
  f.StringGrid3->SetCell(2, 1, "");   // skipped table: not read
  f.StringGrid4->SetCell(2, 1, "0");  // discrete distance 0 passes
  // Class index 4 is E, whose limit of 5 m/s is itself allowed; the table of broken checks uses
  // 5.5 for the same class.
  MetMode(f, 2, 4, "5");
  EXPECT_TRUE(f.CheckData()) << (dialogs.History.empty() ? "" : dialogs.History[0].Text);
  EXPECT_EQ(f.Sources[1].Name, "烟囱1");
  EXPECT_EQ(f.StringGrid1->Cell(1, 1), "污染源1") << "the list keeps its text";
  EXPECT_EQ(f.StringGrid2->Cell(1, 1), "SO2") << "trimmed back into the grid";
  MetMode(f, 0, 0, "");
  f.RzEdit6->SetText("abc");
  EXPECT_TRUE(f.CheckData()) << "with 自动筛选 the anemometer height is not checked";
}

// D or d marks a decimal exponent as E does: 4.5D1 is 45, 15D-1 is 1.5 and 2D4 is 20000, which
// stays above the minimum distance of 10.
TEST_F(CheckData, FieldsTypedWithTheModelsDExponentPass) {
  MainForm& f = Start();
  f.RzEdit3->SetText("4.5D1");
  f.RzEdit10->SetText("1.2d0");
  f.StringGrid2->SetCell(1, 2, "5D-1");
  f.StringGrid2->SetCell(1, 3, "2.5d+1");
  f.RzEdit12->SetText("15D-1");
  f.StringGrid3->SetCell(3, 1, "2D4");
  f.StringGrid4->SetCell(2, 1, "1.D2");
  MetMode(f, 2, 3, "2.5D0");
  EXPECT_TRUE(f.CheckData()) << (dialogs.History.empty() ? "" : dialogs.History[0].Text);
  EXPECT_EQ(f.Sources[1].StackHeight, 45);
  EXPECT_EQ(f.Sources[1].StackDiameter, 1.2);
  EXPECT_EQ(f.AutoDistances[1].MaxDistance, 20000);
  EXPECT_EQ(f.DiscreteDistances[1].Distance, 100);
}

}  // namespace
}  // namespace fe::testing
