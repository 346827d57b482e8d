// Adding sources, pollutants and distance rows, up to the limits of a project.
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

void MainForm::suiButton5Click() { AddDistanceRow(StringGrid3, kMaxAutoDistances, kTooManyAutoDistances); }

void MainForm::suiButton7Click() { AddDistanceRow(StringGrid4, kMaxDiscreteDistances, kTooManyDiscreteDistances); }

}  // namespace fe::ui
