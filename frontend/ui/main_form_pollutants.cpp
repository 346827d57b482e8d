// The pollutants: the rate table with its in-cell name box, the unit of the
// rates, and the buttons that add and delete pollutants.
#include "main_form.h"
#include "main_form_builders.h"

namespace fe::ui {

using namespace build;

void MainForm::BuildPollutantPage(QWidget* page) {
  auto* rateBox = Box("RateTableBox", "", page, 8, 4, 770, 410);
  RateUnitLabel = new QLabel("污染物排放速率表    单位：  ", rateBox);
  RateUnitLabel->setGeometry(10, 8, 200, 24);
  ComboBox9 = new ComboBox("ComboBox9", {"g/s", "kg/h", "t/a"}, true, rateBox);
  ComboBox9->setGeometry(212, 8, 100, 24);
  StringGrid2 = new StringGrid("StringGrid2", 2, 4, rateBox);
  StringGrid2->setGeometry(10, 40, 750, 320);
  StringGrid2->setColumnWidth(0, 170);
  ComboBox2 = new ComboBox("ComboBox2", {}, true, StringGrid2->viewport());
  for (const auto& p : StandardPresets) ComboBox2->addItem(p.Name);
  ComboBox2->hide();
  suiButton3 = Button("suiButton3", "增加污染物", rateBox, 10, 370, 120);
  suiButton4 = Button("suiButton4", "删除污染物", rateBox, 138, 370, 120);
}

void MainForm::ConnectPollutants() {
  ComboBox9->OnChange = [this] { ComboBox9Change(); };
  ComboBox9->OnExit = [this] { ComboBox9Exit(); };
  StringGrid2->OnSelectCell = [this](int col, int row, bool& can) {
    StringGrid2SelectCell(col, row, can);
  };
  ComboBox2->OnChange = [this] { ComboBox2Change(); };
  ComboBox2->OnExit = [this] { ComboBox2Exit(); };
  StringGrid2->OnSetEditText = [this](int col, int row, const std::string& t) {
    StringGrid2SetEditText(col, row, t);
  };
  connect(suiButton3, &QPushButton::clicked, this, [this] { suiButton3Click(); });
  connect(suiButton4, &QPushButton::clicked, this, [this] { suiButton4Click(); });
}

void MainForm::StringGrid2SelectCell(int col, int row, bool&) {
  if (row == 1) ShowCellBox(ComboBox2, StringGrid2, col, row);
}

void MainForm::ComboBox2Change() {
  if (ComboBox2->isHidden()) return;
  ProjectModified = kTrue;
  const int c = StringGrid2->Col();
  if (c >= 1) StringGrid2->SetCell(c, 1, Trim(ComboBox2->Text()));
}

// The standard of a preset name replaces what the cell below held, only
// once the box is left.
void MainForm::ComboBox2Exit() {
  if (ComboBox2->isHidden()) return;
  ComboBox2->hide();
  const int c = StringGrid2->Col();
  if (c < 1) return;
  const std::string name = Trim(ComboBox2->Text());
  StringGrid2->SetCell(c, 1, name);
  for (const auto& preset : StandardPresets)
    if (name == preset.Name) StringGrid2->SetCell(c, 2, preset.Standard);
}

void MainForm::CaptionRateRows() {
  const std::string unit = ComboBox9->Text();
  for (int k = 1; k <= SourceCount && k + 2 < StringGrid2->RowCount(); ++k)
    StringGrid2->SetCell(0, k + 2, RateRowCaption(StringGrid1->Cell(1, k), unit));
}

// The rates stay as typed; only the unit their rows name changes.
void MainForm::ComboBox9Change() {
  ProjectModified = kTrue;
  CaptionRateRows();
}

// What is left in the unit box is one of the three units the rates can be
// read in; anything else is taken for g/s.
void MainForm::ComboBox9Exit() {
  const std::string unit = Trim(ComboBox9->Text());
  ComboBox9->SetText(unit == "g/s" || unit == "kg/h" || unit == "t/a" ? unit : "g/s");
  CaptionRateRows();
}

// A pollutant name is kept without its surrounding blanks; one of the preset
// names, exactly as listed, brings its assessment standard into the cell below.
void MainForm::StringGrid2SetEditText(int col, int row, const std::string& text) {
  ProjectModified = kTrue;
  if (row != 1 || col < 1) return;
  const std::string name = Trim(text);
  if (name != text) StringGrid2->SetCell(col, 1, name);
  for (const auto& preset : StandardPresets)
    if (name == preset.Name) StringGrid2->SetCell(col, 2, preset.Standard);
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
    for (int r = 1; r < StringGrid2->RowCount(); ++r)
      StringGrid2->SetCell(d, r, StringGrid2->Cell(d + 1, r));
  for (int d = 1; d < cols; ++d) StringGrid2->SetCell(d, 0, std::to_string(d));
  StringGrid2->SetColCount(cols - 1);
  PollutantCount = cols - 2;
}

}  // namespace fe::ui
