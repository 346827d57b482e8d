// A new project on the form, what it leaves alone, and the limits of a project.
#include "form_fixture.h"

namespace fe::testing {
namespace {

using ui::MainForm;
using ui::StringGrid;

// Rows come first in the result although Cell takes the column first. The header row and number
// column are included, so comparing the result with a literal also checks the grid's size: one
// extra row or column fails the test.
std::vector<std::vector<std::string>> Cells(const StringGrid* g) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < g->RowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < g->ColCount(); ++c) row.push_back(g->Cell(c, r));
    rows.push_back(row);
  }
  return rows;
}

using Rows = std::vector<std::vector<std::string>>;
using NewProject = FormTest;

TEST_F(NewProject, ShowsOnePointSourceOnePollutantAndOneRowOfEachDistanceTable) {
  MainForm& f = Start();
  EXPECT_EQ(f.windowTitle(), "Tolvan3Model 2.3.110124- 新建项目");
  EXPECT_EQ(f.RzEdit1->Text(), "新建项目");
  EXPECT_EQ(f.SourceCount, 1);
  EXPECT_EQ(f.PollutantCount, 1);
  EXPECT_EQ(
      Cells(f.StringGrid1), (Rows{{"序号", "污染源名称", "污染源类型"}, {"1", "污染源1", "点源"}}));
  // This grid lies on its side: each pollutant is a column and each source a row. Three heading
  // rows come first, so the rates of source n stand in row n + 2, here row 3 for source 1.
  EXPECT_EQ(Cells(f.StringGrid2), (Rows{{"污染物序号", "1"}, {"污染物名称", "SO2"},
                                      {"评价标准(mg/m^3)", "0.5"}, {"污染源1(g/s)", "5"}}));
  EXPECT_EQ(Cells(f.StringGrid3),
      (Rows{{"序号", "相对高度(m)", "最小距离(m)", "最远距离(m)"}, {"1", "0", "10", "25000"}}));
  EXPECT_EQ(Cells(f.StringGrid4), (Rows{{"序号", "相对高度(m)", "距离(m)"}, {"1", "0", "100"}}));
  EXPECT_EQ(f.ComboBox9->Text(), "g/s");

  // The record of source 1 and the edits showing it.
  EXPECT_EQ(f.Sources[1], NewSource(1));
  // The edits are compared as text, so the way a number is written counts too: "40.0" would fail
  // where "40" is expected.
  struct Shown {
    ui::Edit* edit;
    const char* text;
  } shown[] = {{f.RzEdit3, "40"}, {f.RzEdit7, "10"}, {f.RzEdit13, "10"}, {f.RzEdit17, "80"},
      {f.RzEdit10, "1"}, {f.RzEdit20, "3000"}, {f.RzEdit21, "4098"}, {f.RzEdit4, "1.5"},
      {f.RzEdit5, "100"}, {f.RzEdit8, "50"}, {f.RzEdit9, "50"}, {f.RzEdit11, "0"},
      {f.RzEdit14, "11.6279"}, {f.RzEdit15, "4.6512"}, {f.RzEdit19, "50"}, {f.RzEdit16, "50"},
      {f.RzEdit18, "10000"}, {f.RzEdit22, "10"}, {f.RzEdit24, "10"}, {f.RzEdit25, "10"},
      {f.RzEdit26, "10"}, {f.RzEdit27, "20"}, {f.RzEdit28, "10"}, {f.RzEdit29, "15"},
      {f.RzEdit30, "3.1"}, {f.RzEdit2, "20"}, {f.RzEdit12, "0"}, {f.RzEdit23, "2"},
      {f.RzEdit6, "10"}};
  // The object name is added because every entry fails on this same line and would otherwise be
  // hard to tell apart.
  for (const auto& s : shown) EXPECT_EQ(s.edit->Text(), s.text) << ui::S(s.edit->objectName());
  EXPECT_TRUE(f.RzRadioButton1->Checked());
  EXPECT_FALSE(f.RzEdit11->isEnabled()) << "the angle edit waits for 特殊角度";
  EXPECT_TRUE(f.RzRadioButton5->Checked());
  EXPECT_TRUE(f.RzRadioButton3->Checked());
  EXPECT_FALSE(f.RzCheckGroup1->Checked(0));
  EXPECT_FALSE(f.RzCheckGroup1->Checked(1));
  EXPECT_TRUE(f.RzGroupBox8->isEnabled());
  EXPECT_TRUE(f.RzGroupBox9->isEnabled());
  EXPECT_EQ(f.RzComboBox1->ItemIndex(), 0);
  EXPECT_EQ(f.RzComboBox1->Text(), "不计算下洗");
  for (ui::Edit* e : {f.RzEdit27, f.RzEdit28, f.RzEdit29}) EXPECT_FALSE(e->isEnabled());
  // The settings made at program start.
  EXPECT_EQ(f.RzComboBox3->ItemIndex(), -1);
  // Index -1 means that no list entry is selected, so this text has to be set apart from the
  // index.
  EXPECT_EQ(f.RzComboBox3->Text(), "自动筛选");
  EXPECT_EQ(f.RzComboBox4->ItemIndex(), 0);
  EXPECT_EQ(f.RzComboBox2->ItemIndex(), 0);
  EXPECT_FALSE(f.RzComboBox4->isEnabled());
  EXPECT_FALSE(f.RzEdit23->isEnabled());
  EXPECT_FALSE(f.RzEdit6->isEnabled());
  EXPECT_FALSE(f.RzComboBox2->isEnabled());
  EXPECT_TRUE(f.RzGroupBox3->isVisible());
  // Filling the controls ran their change handlers, yet the project is unchanged.
  EXPECT_EQ(f.ProjectModified, 0);
  // The flags hold 0 for no and -1 for yes, so a comparison with 1 would fail even when the flag
  // is set.
  EXPECT_EQ(f.ProjectUntitled, -1);
}

TEST_F(NewProject, KeepsTheMeteorologyAndUnitSettingsAndOldSlots) {
  MainForm& f = Start();
  f.ComboBox9->SetText("kg/h");
  f.RzComboBox3->SetItemIndex(2);
  f.RzComboBox3Change();
  f.RzEdit23->SetText("3");
  f.RzComboBox4->SetItemIndex(4);
  // Two clicks raise the count from 1 to 3, which fills slots 2 and 3 before NewProject lowers the
  // count again.
  f.suiButton1Click();
  f.suiButton1Click();
  f.Sources[3].StackHeight = 77;
  f.RzEdit1->SetText("工程A");
  EXPECT_EQ(f.windowTitle(), "Tolvan3Model 2.3.110124- 工程A");
  // These three values stand for a project that already has a file. NewProject has to turn only
  // the flag back to -1; the folder and file name stay.
  f.ProjectUntitled = 0;
  f.ProjectDir = "/elsewhere/";
  f.ProjectFile = "a.tvmd";

  f.NewProject();
  // The row label is built again with the unit still chosen in ComboBox9, not with the g/s of
  // program start.
  EXPECT_EQ(f.StringGrid2->Cell(0, 3), "污染源1(kg/h)");
  EXPECT_EQ(f.RzComboBox3->ItemIndex(), 2);
  EXPECT_EQ(f.RzEdit23->Text(), "3");
  EXPECT_TRUE(f.RzEdit23->isEnabled());
  EXPECT_TRUE(f.RzComboBox4->isEnabled());
  EXPECT_EQ(f.RzComboBox4->ItemIndex(), 4);
  EXPECT_EQ(f.SourceCount, 1);
  EXPECT_EQ(f.StringGrid1->RowCount(), 2);
  EXPECT_EQ(f.Sources[3].StackHeight, 77) << "slots above the count keep their contents";
  EXPECT_EQ(f.Sources[2].Name, "污染源2");
  EXPECT_EQ(f.ProjectDir, "/elsewhere/");
  EXPECT_EQ(f.ProjectFile, "a.tvmd");
  EXPECT_EQ(f.ProjectModified, 0);
  EXPECT_EQ(f.ProjectUntitled, -1);
  EXPECT_EQ(f.windowTitle(), "Tolvan3Model 2.3.110124- 新建项目");

  // Adding a source later gives the slot the new values again.
  f.suiButton1Click();
  // The first click takes slot 2 and the second slot 3, where the 77 left from before has to give
  // way to the new values.
  f.suiButton1Click();
  EXPECT_EQ(f.Sources[3], NewSource(3));
}

TEST_F(NewProject, ReplacesWhatTheFormShowedOfTheLastProject) {
  MainForm& f = Start();
  // The three clicks add a pollutant column and a row to each distance table, so each grid has 3
  // of them before NewProject and must be back to 2, heading included.
  f.suiButton3Click();
  f.suiButton5Click();
  f.suiButton7Click();
  f.StringGrid2->SetCell(1, 1, "TSP");
  f.RzCheckGroup1->SetChecked(0, true);
  f.RzRadioButton4->SetChecked(true);
  f.RzComboBox1->SetItemIndex(1);
  f.RzComboBox1Change();
  f.RzEdit2->SetText("35");
  f.RzEdit3->SetText("12.5");
  EXPECT_EQ(f.Sources[1].StackHeight, 12.5) << "the record follows its edit";
  EXPECT_EQ(f.ProjectModified, -1);

  f.NewProject();
  EXPECT_EQ(f.StringGrid2->ColCount(), 2);
  EXPECT_EQ(f.StringGrid2->Cell(1, 1), "SO2");
  EXPECT_EQ(f.StringGrid3->RowCount(), 2);
  EXPECT_EQ(f.StringGrid4->RowCount(), 2);
  EXPECT_FALSE(f.RzCheckGroup1->Checked(0));
  EXPECT_TRUE(f.RzGroupBox8->isEnabled());
  EXPECT_TRUE(f.RzRadioButton3->Checked());
  EXPECT_EQ(f.RzComboBox1->ItemIndex(), 0);
  EXPECT_FALSE(f.RzEdit27->isEnabled());
  EXPECT_EQ(f.RzEdit2->Text(), "20");
  EXPECT_EQ(f.RzEdit3->Text(), "40");
  // The record is checked beside its edit, since either could be reset without the other.
  EXPECT_EQ(f.Sources[1].StackHeight, 40);
  // Editing sets this flag, as seen before the call, so NewProject has to leave it cleared after
  // refilling the edits.
  EXPECT_EQ(f.ProjectModified, 0);
}

using Limits = FormTest;

TEST_F(Limits, TheLastRowOrColumnCanBeAddedTheNextIsRefusedWithItsMessage) {
  MainForm& f = Start();
  // The count is read from the grid on each call, less its heading row or column, so it shows what
  // the user sees rather than a counter of the form.
  struct Limit {
    std::function<void()> add;
    std::function<int()> count;
    int max;
    const char* message;
  } limits[] = {
      {[&] { f.suiButton1->click(); }, [&] { return f.StringGrid1->RowCount() - 1; }, 50,
          "污染源不能超过50个！"},
      {[&] { f.suiButton3->click(); }, [&] { return f.StringGrid2->ColCount() - 1; }, 20,
          "污染物不能超过20个！"},
      {[&] { f.suiButton5->click(); }, [&] { return f.StringGrid3->RowCount() - 1; }, 50,
          "自动距离分段不能超过50个！"},
      {[&] { f.suiButton7->click(); }, [&] { return f.StringGrid4->RowCount() - 1; }, 400,
          "离散距离分段不能超过400个！"},
  };
  // Each add below the limit must enlarge the grid, because the inner loop ends only when the
  // count reaches max. For sources that takes 49 clicks, from 1 to 50.
  for (auto& l : limits) {
    while (l.count() < l.max) l.add();
    // No dialog so far proves that the limit itself is still allowed: the 50th source is accepted
    // and only the 51st refused.
    EXPECT_TRUE(dialogs.History.empty()) << l.message;
    // The accepted adds set the flag, so it is cleared here to let the check below see the refused
    // click alone.
    f.ProjectModified = 0;
    l.add();
    EXPECT_EQ(l.count(), l.max);
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{l.message});
    EXPECT_EQ(f.ProjectModified, 0) << "a refused add changes nothing";
    // The history must be empty again for the next limit, whose first check expects no dialogs.
    dialogs.Clear();
  }
  EXPECT_EQ(f.SourceCount, 50);
  EXPECT_EQ(f.PollutantCount, 20);
  EXPECT_EQ(f.StringGrid1->Cell(1, 50), "污染源50");
  // Source 50 stands in row 50 + 2 = 52, below the three heading rows.
  EXPECT_EQ(f.StringGrid2->Cell(0, 52), "污染源50(g/s)");
  EXPECT_EQ(f.StringGrid2->Cell(20, 1), "污染物20");
  EXPECT_EQ(f.StringGrid3->Cell(0, 50), "50");
  EXPECT_EQ(f.StringGrid4->Cell(1, 400), "0");
}

TEST_F(Limits, AnAddedSourceIsAPointSourceWithTheNewValuesAndAnEmptyRate) {
  MainForm& f = Start();
  f.suiButton1->click();
  // The added source becomes the current row. Row 0 is the heading, so source 2 is in row 2.
  EXPECT_EQ(f.StringGrid1->Row(), 2);
  EXPECT_EQ(f.StringGrid1->Cell(0, 2), "2");
  EXPECT_EQ(f.StringGrid1->Cell(2, 2), "点源");
  EXPECT_EQ(f.Sources[2], NewSource(2));
  EXPECT_EQ(f.StringGrid2->Cell(0, 4), "污染源2(g/s)");
  // Only the first source of a new project starts with a rate, 5; an added one has an empty cell
  // in row 2 + 2 = 4.
  EXPECT_EQ(f.StringGrid2->Cell(1, 4), "");
  EXPECT_TRUE(f.RzGroupBox3->isVisible());
  EXPECT_EQ(f.ProjectModified, -1);
}

}  // namespace
}  // namespace fe::testing
