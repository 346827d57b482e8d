// The names the save dialogs propose are built from what the user typed (the
// project's, a source's and a pollutant's names). A folder separator or any
// other character a file name cannot hold would turn the proposal into a
// path somewhere else (a source "A/B" sent the dialog into a folder "…_A"),
// so each such character is proposed as "_", as in the kept reports' names.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace fe::testing {
namespace {

class ProposedNames : public FormTest {};

TEST_F(ProposedNames, NoProposalHoldsACharacterThatAFileNameCannotHold) {
  ui::MainForm& f = Start();
  f.RzEdit1->SetText("厂/区:1");
  f.ComboBox3->addItem("A\\/:*?\"<>|B_点源");
  f.ComboBox3->SetItemIndex(0);
  f.ComboBox7->addItem("源/1");
  f.ComboBox7->SetItemIndex(0);
  f.ComboBox8->addItem("SO2*?");
  f.ComboBox8->SetItemIndex(0);
  f.ResultsReady = kTrue;
  f.AEPDReady = kTrue;

  const struct {
    QAction* Item;
    const char* Name;
  } cases[] = {
      {f.N_Excel, "A_________B_点源计算结果.xls"},
      {f.N_TXT, "A_________B_点源计算结果.txt"},
      {f.MenuItem1, "厂_区_1统计结果.xls"},
      {f.MenuItem6, "A_________B_点源计算结果.txt"},
      {f.MenuItem9, "A_________B_点源_卫生防护距离.xls"},
      {f.MenuItem3, "厂_区_1_源_1_SO2__"},
      {f.N9, "厂_区_1.tvmd"},
  };
  for (const auto& c : cases) {
    dialogs.Clear();
    c.Item->trigger();  // the dialog is cancelled
    ASSERT_FALSE(dialogs.History.empty()) << c.Name;
    EXPECT_EQ(dialogs.History[0].Kind, "save") << c.Name;
    EXPECT_EQ(dialogs.History[0].Request.FileName, c.Name);
  }
  // The controls keep what the user typed.
  EXPECT_EQ(f.RzEdit1->Text(), "厂/区:1");
  EXPECT_EQ(f.ComboBox7->Text(), "源/1");
}

}  // namespace
}  // namespace fe::testing
