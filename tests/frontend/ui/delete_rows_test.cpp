// Deleting sources, pollutants and distance rows: what moves up or left with
// the deleted one, and the last one of each that is never deleted.
#include "form_fixture.h"

namespace fe::testing {
namespace {

using ui::MainForm;
using ui::StringGrid;

using Rows = std::vector<std::vector<std::string>>;

// Rows are the outer level and the header row and number column are included, so comparing two
// results checks the grid's size as well as its texts. Cell takes the column first.
Rows Cells(const StringGrid* g) {
  Rows rows;
  for (int r = 0; r < g->RowCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < g->ColCount(); ++c) row.push_back(g->Cell(c, r));
    rows.push_back(row);
  }
  return rows;
}

// Three sources of different types and two pollutants, every rate given.
void ThreeSourcesTwoPollutants(MainForm& f) {
  // A new form holds one source and one pollutant, so two clicks here make three sources and the
  // third call a second pollutant. They come first because the cells set below belong to the added
  // rows and columns.
  f.suiButton1Click();
  f.suiButton1Click();
  f.suiButton3Click();
  f.StringGrid2->SetCell(2, 2, "0.24");
  const char* rates[3][2] = {{"5", "1"}, {"6", "2"}, {"7", "3"}};
  // Rates start at row 3, under the number, name and standard rows, and at column 1, beside the
  // labels: the third source's "7" goes to column 1, row 5.
  for (int s = 0; s < 3; ++s)
    for (int c = 0; c < 2; ++c) f.StringGrid2->SetCell(c + 1, s + 3, rates[s][c]);
  // A source's type and name stand both in the grid and in its record, and its name also labels
  // its rate row, so each copy is set to keep them in agreement.
  f.StringGrid1->SetCell(2, 3, "火炬源");
  f.Sources[3].SourceType = "火炬源";
  f.Sources[3].FlareHeight = 95;
  f.Sources[3].HeatRelease = 12345;
  // Volume and area fields are filled on a flare too, so that the comparison of whole records also
  // covers fields its type does not show.
  f.Sources[3].VolumePosition = 3;
  f.Sources[3].AreaAngle = 45;
  f.Sources[3].Name = "火炬";
  f.StringGrid1->SetCell(1, 3, "火炬");
  f.StringGrid2->SetCell(0, 5, "火炬(g/s)");
}

using DeleteRows = FormTest;

TEST_F(DeleteRows, DeletingASourceMovesTheLaterOnesUpWithEveryFieldAndRate) {
  MainForm& f = Start();
  ThreeSourcesTwoPollutants(f);
  // A copy, since the deletion overwrites the slots.
  const Source third = f.Sources[3];
  f.StringGrid1->SetCurrentCell(1, 2);
  // Cleared after the setup, so that the -1 below can only come from the deletion.
  f.ProjectModified = 0;
  f.suiButton2->click();
  EXPECT_EQ(f.ProjectModified, -1);
  EXPECT_EQ(f.SourceCount, 2);
  EXPECT_EQ(Cells(f.StringGrid1), (Rows{{"序号", "污染源名称", "污染源类型"},
                                      {"1", "污染源1", "点源"}, {"2", "火炬", "火炬源"}}));
  EXPECT_EQ(f.Sources[2], third) << "the whole record moves";
  EXPECT_EQ(Cells(f.StringGrid2), (Rows{{"污染物序号", "1", "2"}, {"污染物名称", "SO2", "污染物2"},
                                      {"评价标准(mg/m^3)", "0.5", "0.24"},
                                      {"污染源1(g/s)", "5", "1"}, {"火炬(g/s)", "7", "3"}}));
  // The source now in the current row is shown.
  EXPECT_EQ(f.StringGrid1->Row(), 2);
  // The current row number is still 2, but the boxes must be refilled from the record that moved
  // into it.
  EXPECT_TRUE(f.RzGroupBox6->isVisible());
  EXPECT_EQ(f.RzEdit17->Text(), "95");
  EXPECT_EQ(f.RzEdit18->Text(), "12345");
  EXPECT_TRUE(f.CheckData()) << (dialogs.History.empty() ? "" : dialogs.History[0].Text);
}

TEST_F(DeleteRows, DeletingTheLastSourceShowsTheOneBeforeIt) {
  MainForm& f = Start();
  ThreeSourcesTwoPollutants(f);
  f.StringGrid1->SetCurrentCell(1, 3);
  f.suiButton2Click();
  EXPECT_EQ(f.SourceCount, 2);
  EXPECT_EQ(f.StringGrid1->RowCount(), 3);
  EXPECT_EQ(f.StringGrid2->RowCount(), 5);
  EXPECT_EQ(f.StringGrid1->Row(), 2);
  EXPECT_TRUE(f.RzGroupBox3->isVisible());
  // A source added afterwards is a new one in the freed row.
  f.suiButton1Click();
  // Slot 3 held the flare before, so equality with a new source shows that nothing such as its
  // height of 95 is left over.
  EXPECT_EQ(f.Sources[3], NewSource(3));
  EXPECT_EQ(f.StringGrid2->Cell(0, 5), "污染源3(g/s)");
  EXPECT_EQ(f.StringGrid2->Cell(1, 5), "") << "the deleted source's rates are gone";
}

TEST_F(DeleteRows, DeletingAPollutantMovesTheColumnsRightOfItLeft) {
  MainForm& f = Start();
  ThreeSourcesTwoPollutants(f);
  f.suiButton3Click();
  f.StringGrid2->SetCell(3, 1, "TSP");
  f.StringGrid2->SetCell(3, 2, "0.9");
  // Only the second source gets a rate for the third pollutant, so the empty cells must move left
  // as well.
  f.StringGrid2->SetCell(3, 4, "8");
  // The current column picks the pollutant: column 1 is SO2, whose rates 5, 6 and 7 disappear.
  f.StringGrid2->SetCurrentCell(1, 3);
  f.ProjectModified = 0;
  f.suiButton4->click();
  EXPECT_EQ(f.ProjectModified, -1);
  EXPECT_EQ(f.PollutantCount, 2);
  EXPECT_EQ(
      Cells(f.StringGrid2), (Rows{{"污染物序号", "1", "2"}, {"污染物名称", "污染物2", "TSP"},
                                {"评价标准(mg/m^3)", "0.24", "0.9"}, {"污染源1(g/s)", "1", ""},
                                {"污染源2(g/s)", "2", "8"}, {"火炬(g/s)", "3", ""}}));
}

TEST_F(DeleteRows, TheLastSourceAndTheLastPollutantAreNeverDeleted) {
  MainForm& f = Start();
  const Rows sources = Cells(f.StringGrid1), pollutants = Cells(f.StringGrid2);
  f.suiButton2->click();
  f.suiButton4->click();
  EXPECT_EQ(Cells(f.StringGrid1), sources);
  EXPECT_EQ(Cells(f.StringGrid2), pollutants);
  EXPECT_EQ(f.SourceCount, 1);
  EXPECT_EQ(f.PollutantCount, 1);
  EXPECT_EQ(f.ProjectModified, 0);
  EXPECT_TRUE(dialogs.History.empty());
}

TEST_F(DeleteRows, DistanceRowsMoveUpAndTheOnlyRowIsEmptiedInstead) {
  MainForm& f = Start();
  struct Table {
    StringGrid* grid;
    QPushButton* add;
    QPushButton* remove;
  } tables[] = {
      {f.StringGrid3, f.suiButton5, f.suiButton6}, {f.StringGrid4, f.suiButton7, f.suiButton8}};
  for (const auto& t : tables) {
    const int cols = t.grid->ColCount();
    t.add->click();
    t.add->click();
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c < cols; ++c) t.grid->SetCell(c, r, std::to_string(100 * r + c));
    t.grid->SetCurrentCell(1, 2);
    f.ProjectModified = 0;
    t.remove->click();
    EXPECT_EQ(f.ProjectModified, -1);
    ASSERT_EQ(t.grid->RowCount(), 3);
    EXPECT_EQ(t.grid->Cell(0, 2), "2") << "renumbered";
    for (int c = 1; c < cols; ++c) {
      EXPECT_EQ(t.grid->Cell(c, 1), std::to_string(100 + c));
      EXPECT_EQ(t.grid->Cell(c, 2), std::to_string(300 + c)) << "the third row moved up";
    }
    t.remove->click();
    t.remove->click();  // one row left: emptied, kept, the project not marked
    ASSERT_EQ(t.grid->RowCount(), 2);
    // Cleared once more before the last click, which therefore tests a row that has already been
    // emptied.
    f.ProjectModified = 0;
    t.remove->click();
    EXPECT_EQ(t.grid->RowCount(), 2);
    EXPECT_EQ(t.grid->Cell(0, 1), "1");
    for (int c = 1; c < cols; ++c) EXPECT_EQ(t.grid->Cell(c, 1), "") << c;
    EXPECT_EQ(f.ProjectModified, 0);
  }
}

}  // namespace
}  // namespace fe::testing
