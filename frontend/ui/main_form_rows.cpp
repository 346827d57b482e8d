// Adding sources, pollutants and distance rows, up to the limits of a
// project, and deleting them down to the last one of each.
#include "main_form.h"

namespace fe::ui {

void MainForm::suiButton1Click() {
  if (StringGrid1->RowCount() - 1 >= kMaxSources) {
    dialogs_.ShowMessage(kTooManySources);
    return;
  }
  ProjectModified = kTrue;
  const int n = StringGrid1->RowCount();
  StringGrid1->SetRowCount(n + 1);
  StringGrid1->SetCell(0, n, std::to_string(n));
  StringGrid1->SetCell(1, n, "污染源" + std::to_string(n));
  StringGrid1->SetCell(2, n, kPointSource);
  StringGrid1->SetCurrentCell(StringGrid1->Col() >= 1 ? StringGrid1->Col() : 1, n);
  SourceCount = n;

  Source fresh = NewSource(n);
  fresh.Name = StringGrid1->Cell(1, n);
  fresh.SourceType = StringGrid1->Cell(2, n);
  Sources[n] = fresh;
  RzRadioButton1->SetChecked(true);
  ShowSourceParams();

  const int row = StringGrid2->RowCount();
  StringGrid2->SetRowCount(row + 1);
  StringGrid2->SetCell(0, row, fresh.Name + "(" + ComboBox9->Text() + ")");
}

// Deletes the current source: the later sources move up one place in the
// list, in the records (every field) and in the rate table (every rate and
// the row caption). The last source is never deleted.
void MainForm::suiButton2Click() {
  const int rows = StringGrid1->RowCount();
  if (rows - 1 <= 1) return;
  ProjectModified = kTrue;
  const int r = StringGrid1->Row();
  if (r < 1 || r >= rows) return;
  for (int k = r; k + 1 < rows; ++k) {
    StringGrid1->SetCell(1, k, StringGrid1->Cell(1, k + 1));
    StringGrid1->SetCell(2, k, StringGrid1->Cell(2, k + 1));
  }
  for (int k = 1; k < rows; ++k) StringGrid1->SetCell(0, k, std::to_string(k));
  StringGrid1->SetRowCount(rows - 1);

  for (int k = r; k < SourceCount && k < kMaxSources; ++k) Sources[k] = Sources[k + 1];
  SourceCount = rows - 2;

  const int rateRows = StringGrid2->RowCount();
  for (int k = r + 2; k + 1 < rateRows; ++k)
    for (int c = 0; c < StringGrid2->ColCount(); ++c) StringGrid2->SetCell(c, k, StringGrid2->Cell(c, k + 1));
  if (rateRows > r + 2) StringGrid2->SetRowCount(rateRows - 1);

  ShowSourceParams();
}

void MainForm::suiButton3Click() {
  if (StringGrid2->ColCount() - 1 >= kMaxPollutants) {
    dialogs_.ShowMessage(kTooManyPollutants);
    return;
  }
  ProjectModified = kTrue;
  const int n = StringGrid2->ColCount();
  StringGrid2->SetColCount(n + 1);
  StringGrid2->SetCell(n, 0, std::to_string(n));
  StringGrid2->SetCell(n, 1, "污染物" + std::to_string(n));
  PollutantCount = n;
}

// Deletes the pollutant of the current column: the columns right of it move
// left with their names, standards and rates. The last pollutant is never
// deleted.
void MainForm::suiButton4Click() {
  const int cols = StringGrid2->ColCount();
  if (cols - 1 <= 1) return;
  ProjectModified = kTrue;
  const int c = StringGrid2->Col();
  if (c < 1 || c >= cols) return;
  for (int d = c; d + 1 < cols; ++d)
    for (int r = 1; r < StringGrid2->RowCount(); ++r) StringGrid2->SetCell(d, r, StringGrid2->Cell(d + 1, r));
  for (int d = 1; d < cols; ++d) StringGrid2->SetCell(d, 0, std::to_string(d));
  StringGrid2->SetColCount(cols - 1);
  PollutantCount = cols - 2;
}

// A distance row n with its number and the height "0"; the distances stay empty.
void MainForm::AddDistanceRow(StringGrid* grid, int limit, const char* message) {
  if (grid->RowCount() - 1 >= limit) {
    dialogs_.ShowMessage(message);
    return;
  }
  ProjectModified = kTrue;
  const int n = grid->RowCount();
  grid->SetRowCount(n + 1);
  grid->SetCell(0, n, std::to_string(n));
  grid->SetCell(1, n, "0");
}

// Deletes the current distance row, the rows below it moving up; the only
// row is emptied instead and stays, which leaves the project as it was.
void MainForm::DeleteDistanceRow(StringGrid* grid) {
  const int rows = grid->RowCount();
  if (rows - 1 <= 1) {
    for (int c = 1; c < grid->ColCount(); ++c) grid->SetCell(c, 1, "");
    return;
  }
  ProjectModified = kTrue;
  const int r = grid->Row();
  if (r < 1 || r >= rows) return;
  for (int k = r; k + 1 < rows; ++k)
    for (int c = 1; c < grid->ColCount(); ++c) grid->SetCell(c, k, grid->Cell(c, k + 1));
  for (int k = 1; k < rows; ++k) grid->SetCell(0, k, std::to_string(k));
  grid->SetRowCount(rows - 1);
}

void MainForm::suiButton6Click() { DeleteDistanceRow(StringGrid3); }

void MainForm::suiButton8Click() { DeleteDistanceRow(StringGrid4); }

void MainForm::suiButton5Click() { AddDistanceRow(StringGrid3, kMaxAutoDistances, kTooManyAutoDistances); }

void MainForm::suiButton7Click() { AddDistanceRow(StringGrid4, kMaxDiscreteDistances, kTooManyDiscreteDistances); }

}  // namespace fe::ui
