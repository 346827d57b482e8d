// The check of the whole project before a run, and the filling of the
// distance tables from their grids.
#include "main_form.h"

namespace fe::ui {

// Gathers the grids and environment controls into one CheckInput, has CheckProject judge it, and
// turns a failure into a message with the place it names selected. Cell text is copied
// unconverted, and grid index 1 lands at vector index 0 because row and column 0 hold captions.
// WriteAnswers later reads the distance tables handed over here, so the check has to run before
// the answers are written.
bool MainForm::CheckData() {
  CheckInput in;
  in.SourceRows = StringGrid1->RowCount() - 1;
  const int columns = StringGrid2->ColCount() - 1;
  for (int c = 1; c <= columns; ++c) {
    in.PollutantNames.push_back(StringGrid2->Cell(c, 1));
    in.Standards.push_back(StringGrid2->Cell(c, 2));
  }
  // Rates start at grid row 3, below number, name and standard: with four rows only s = 1 passes
  // (1 + 2 < 4). Each inner vector holds one source's rates across the pollutants.
  for (int s = 1; s + 2 < StringGrid2->RowCount(); ++s) {
    std::vector<std::string> row;
    for (int c = 1; c <= columns; ++c) row.push_back(StringGrid2->Cell(c, s + 2));
    in.Rates.push_back(std::move(row));
  }
  for (int r = 1; r < StringGrid3->RowCount(); ++r)
    in.AutoRows.push_back({StringGrid3->Cell(1, r), StringGrid3->Cell(2, r), StringGrid3->Cell(3, r)});
  for (int r = 1; r < StringGrid4->RowCount(); ++r)
    in.DiscreteRows.push_back({StringGrid4->Cell(1, r), StringGrid4->Cell(2, r)});
  in.AmbientTemp = RzEdit2->Text();
  in.ReceptorHeight = RzEdit12->Text();
  in.BuildingHeight = RzEdit27->Text();
  in.BuildingMinDim = RzEdit28->Text();
  in.BuildingMaxDim = RzEdit29->Text();
  in.MeanWindSpeed5y = RzEdit30->Text();
  in.AnemometerHeight = RzEdit6->Text();
  in.WindSpeed10m = RzEdit23->Text();
  in.Downwash = RzComboBox1->ItemIndex();
  in.MixingHeightMethod = RzComboBox2->ItemIndex();
  in.MetMode = RzComboBox3->ItemIndex();
  in.Stability = RzComboBox4->ItemIndex();
  in.SkipAuto = RzCheckGroup1->Checked(0);
  in.SkipDiscrete = RzCheckGroup1->Checked(1);

  auto failure = CheckProject(in, {Sources, SourceCount, PollutantCount, AutoDistances, DiscreteDistances});
  // Trimmed pollutant names go back into the grid, also after a failure.
  for (int c = 1; c <= static_cast<int>(in.PollutantNames.size()); ++c)
    if (StringGrid2->Cell(c, 1) != in.PollutantNames[c - 1]) StringGrid2->SetCell(c, 1, in.PollutantNames[c - 1]);
  if (!failure) return true;
  ShowCheckFailure(*failure);
  return false;
}

void MainForm::ShowCheckFailure(const CheckFailure& f) {
  // The page turns before the focus is tried, since a control on a hidden page fails the
  // isVisibleTo test below.
  if (f.Page >= 0) MainPageControl1->SetActivePageIndex(f.Page);
  if (!f.Grid.empty()) {
    if (auto* grid = findChild<StringGrid*>(Q(f.Grid))) {
      // A negative column or row keeps the grid's current one.
      const int col = f.Column >= 0 ? f.Column : grid->Col();
      const int row = f.Row >= 0 ? f.Row : grid->Row();
      grid->SetCurrentCell(col, row);
    }
  }
  if (!f.Focus.empty()) {
    auto* control = findChild<QWidget*>(Q(f.Focus));
    // A disabled or hidden control cannot take the focus; the message still comes.
    if (control && control->isEnabled() && control->isVisibleTo(this)) control->setFocus(Qt::OtherFocusReason);
  }
  dialogs_.ShowMessage(f.Message);
}

}  // namespace fe::ui
