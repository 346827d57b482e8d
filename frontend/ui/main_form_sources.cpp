// The sources: the project name, the source list with its in-cell type box,
// the four parameter boxes of the source types and the buttons that add and
// delete sources. The edits write their field of the current source's record;
// some derive the values of others.
#include "main_form.h"
#include "main_form_builders.h"
#include "project/derived.h"
#include "text/number.h"
#include "text/number_form.h"

namespace fe::ui {

using namespace build;

void MainForm::BuildSourcePage(QWidget* page) {
  RzGroupBox1 = Box("RzGroupBox1", "项目名称", page, 8, 4, 770, 56);
  RzEdit1 = new Edit("RzEdit1", RzGroupBox1);
  RzEdit1->setGeometry(10, 22, 748, 24);

  StringGrid1 = new StringGrid("StringGrid1", 3, 2, page);
  StringGrid1->setGeometry(8, 80, 368, 300);
  StringGrid1->setColumnWidth(0, 50);
  StringGrid1->setColumnWidth(1, 170);
  StringGrid1->setColumnWidth(2, 120);
  ComboBox1 =
      new ComboBox("ComboBox1", {"点源", "面源", "体源", "火炬源"}, true, StringGrid1->viewport());
  ComboBox1->hide();
  suiButton1 = Button("suiButton1", "增加污染源", page, 8, 388, 120);
  suiButton2 = Button("suiButton2", "删除污染源", page, 136, 388, 120);

  // The four type boxes lie on top of one another once the form is shown.
  const int bw = 392, bh = 300;
  RzGroupBox3 = Box("RzGroupBox3", "点源参数", page, 384, 80, bw, bh);
  RzEdit3 = LabelledEdit("RzEdit3", "排气筒高度(m)：", RzGroupBox3, 28);
  RzEdit20 = LabelledEdit("RzEdit20", "标况排气量(m^3/h)：", RzGroupBox3, 60);
  RzEdit21 = LabelledEdit("RzEdit21", "工况排气量(m^3/h)：", RzGroupBox3, 92);
  RzEdit10 = LabelledEdit("RzEdit10", "排气筒出口内径(m)：", RzGroupBox3, 124);
  RzEdit4 = LabelledEdit("RzEdit4", "烟气排放速率(m/s)：", RzGroupBox3, 156);
  RzEdit5 = LabelledEdit("RzEdit5", "烟气温度(℃)：", RzGroupBox3, 188);
  RzEdit24 = LabelledEdit("RzEdit24", "距离厂界最近距离(m)：", RzGroupBox3, 220);

  RzGroupBox4 = Box("RzGroupBox4", "面源参数", page, 384, 80, bw, bh);
  RzEdit7 = LabelledEdit("RzEdit7", "排放高度(m)：", RzGroupBox4, 28);
  RzEdit8 = LabelledEdit("RzEdit8", "面源长度(m)：", RzGroupBox4, 60);
  RzEdit9 = LabelledEdit("RzEdit9", "面源宽度(m)：", RzGroupBox4, 92);
  auto* angleBox = Box("AngleSearchBox", "角度搜索方式", RzGroupBox4, 12, 122, 368, 50);
  RzRadioButton1 = new RadioButton("RzRadioButton1", "自动", angleBox);
  RzRadioButton1->setGeometry(20, 20, 100, 22);
  RzRadioButton2 = new RadioButton("RzRadioButton2", "特殊角度", angleBox);
  RzRadioButton2->setGeometry(140, 20, 120, 22);
  RzEdit11 = LabelledEdit("RzEdit11", "角度(deg)：", RzGroupBox4, 188);
  RzEdit26 = LabelledEdit("RzEdit26", "距离厂界最近距离(m)：", RzGroupBox4, 220);

  RzGroupBox5 = Box("RzGroupBox5", "体源参数", page, 384, 80, bw, bh);
  RzEdit13 = LabelledEdit("RzEdit13", "体源有效高度(m)：", RzGroupBox5, 28);
  RzEdit19 = LabelledEdit("RzEdit19", "体源长度(m)：", RzGroupBox5, 60);
  RzEdit16 = LabelledEdit("RzEdit16", "体源宽度(m)：", RzGroupBox5, 92);
  RzEdit14 = LabelledEdit("RzEdit14", "初始横向扩散参数σy0(m)：", RzGroupBox5, 124);
  RzEdit15 = LabelledEdit("RzEdit15", "初始垂直扩散参数σz0(m)：", RzGroupBox5, 156);
  auto* positionBox = Box("VolumePositionBox", "体源位置", RzGroupBox5, 12, 184, 368, 50);
  RzRadioButton5 = new RadioButton("RzRadioButton5", "平地", positionBox);
  RzRadioButton5->setGeometry(20, 20, 90, 22);
  RzRadioButton6 = new RadioButton("RzRadioButton6", "高地", positionBox);
  RzRadioButton6->setGeometry(130, 20, 90, 22);
  RzRadioButton7 = new RadioButton("RzRadioButton7", "建筑物", positionBox);
  RzRadioButton7->setGeometry(240, 20, 100, 22);
  RzEdit25 = LabelledEdit("RzEdit25", "距离厂界最近距离(m)：", RzGroupBox5, 244);

  RzGroupBox6 = Box("RzGroupBox6", "火炬源参数", page, 384, 80, bw, bh);
  RzEdit17 = LabelledEdit("RzEdit17", "火炬高度(m)：", RzGroupBox6, 28);
  RzEdit18 = LabelledEdit("RzEdit18", "总的热释放率(cal/s)：", RzGroupBox6, 60);
  RzEdit22 = LabelledEdit("RzEdit22", "距离厂界最近距离(m)：", RzGroupBox6, 92);
}

void MainForm::ConnectSources() {
  RzEdit1->OnChange = [this] { RzEdit1Change(); };

  // Source parameter edits take numbers (the gas temperature a signed one)
  // and write their field of the current source.
  for (const SourceEdit& e : SourceEdits()) {
    Edit* edit = this->*e.edit;
    if (edit == RzEdit5)
      edit->OnKeyPress = [edit](QChar& key) { SignedNumericKeyFilter(edit, key); };
    else edit->OnKeyPress = [edit](QChar& key) { NumericKeyFilter(edit, key); };
    edit->OnChange = [this, edit, field = e.field] { SourceEditChanged(edit, field); };
  }
  RzEdit13->OnChange = [this] { RzEdit13Change(); };
  RzEdit19->OnChange = [this] { RzEdit19Change(); };
  RzEdit16->OnChange = [this] { RzEdit16Change(); };
  RzEdit21->OnEnter = [this] { RzEdit21Enter(); };
  RzEdit4->OnEnter = [this] { RzEdit4Enter(); };

  RzRadioButton1->OnClick = [this] { RzRadioButton1Click(); };
  RzRadioButton2->OnClick = [this] { RzRadioButton2Click(); };
  RzRadioButton5->OnClick = [this] { RzRadioButton5Click(); };
  RzRadioButton6->OnClick = [this] { RzRadioButton6Click(); };
  RzRadioButton7->OnClick = [this] { RzRadioButton7Click(); };

  StringGrid1->OnSelectCell = [this](int col, int row, bool& can) {
    StringGrid1SelectCell(col, row, can);
  };
  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  ComboBox1->OnExit = [this] { ComboBox1Exit(); };
  // Cells typed in place: the project has changed.
  StringGrid1->OnSetEditText = [this](int col, int row, const std::string& t) {
    StringGrid1SetEditText(col, row, t);
  };

  connect(suiButton1, &QPushButton::clicked, this, [this] { suiButton1Click(); });
  connect(suiButton2, &QPushButton::clicked, this, [this] { suiButton2Click(); });
}

Source& MainForm::CurrentSource() {
  int r = StringGrid1->Row();
  return Sources[r >= 1 && r <= kMaxSources ? r : 1];
}

void MainForm::SourceEditChanged(Edit* edit, double Source::*field) {
  ProjectModified = kTrue;
  CurrentSource().*field = TextToNumber(edit->Text());
}

void MainForm::RzEdit1Change() { setWindowTitle(Q(ProjectCaption(RzEdit1->Text()))); }

void MainForm::RzRadioButton1Click() {
  ProjectModified = kTrue;
  ApplyEnablingRules();
  CurrentSource().AngleMode = RzRadioButton1->Checked() ? 1 : 2;
}

void MainForm::RzRadioButton2Click() {
  ProjectModified = kTrue;
  ApplyEnablingRules();
  CurrentSource().AngleMode = RzRadioButton2->Checked() ? 2 : 1;
}

void MainForm::RzRadioButton5Click() {
  ProjectModified = kTrue;
  if (RzRadioButton5->Checked()) CurrentSource().VolumePosition = 1;
  DeriveSigmaZ0();
}

void MainForm::RzRadioButton6Click() {
  ProjectModified = kTrue;
  if (RzRadioButton6->Checked()) CurrentSource().VolumePosition = 2;
  DeriveSigmaZ0();
}

void MainForm::RzRadioButton7Click() {
  ProjectModified = kTrue;
  if (RzRadioButton7->Checked()) CurrentSource().VolumePosition = 3;
  DeriveSigmaZ0();
}

void MainForm::StringGrid1SelectCell(int col, int row, bool&) {
  ShowSourceParams();
  if (col == 2) ShowCellBox(ComboBox1, StringGrid1, col, row);
}

void MainForm::ShowCellBox(ComboBox* box, StringGrid* grid, int col, int row) {
  const QRect cell = grid->visualItemRect(grid->item(row, col));
  box->setGeometry(cell.left() + 1, cell.top() + 1, cell.width(), cell.height());
  box->SetText(grid->Cell(col, row));
  box->show();
  box->raise();
  box->setFocus(Qt::OtherFocusReason);
}

void MainForm::TakeTypeFromBox() {
  const int r = StringGrid1->Row();
  if (r < 1 || r > kMaxSources) return;
  const std::string type = Trim(ComboBox1->Text());
  StringGrid1->SetCell(2, r, type);
  Sources[r].SourceType = type;
  ShowSourceParams();
}

// A closed box changes nothing, also when its edit reports late that
// editing has finished.
void MainForm::ComboBox1Change() {
  if (ComboBox1->isHidden()) return;
  ProjectModified = kTrue;
  TakeTypeFromBox();
}

void MainForm::HideCellBoxes() {
  ComboBox1->hide();
  ComboBox2->hide();
}

void MainForm::ComboBox1Exit() {
  if (ComboBox1->isHidden()) return;
  ComboBox1->hide();
  TakeTypeFromBox();
}

void MainForm::DeriveSigmaZ0() {
  if (showingSource_) return;
  Source& s = CurrentSource();
  s.VolumeHeight = TextToNumber(RzEdit13->Text());
  if (auto text = DerivedSigmaZ0(s.VolumeHeight, RzRadioButton6->Checked()))
    RzEdit15->SetText(*text);
}

void MainForm::DeriveSigmaY0() {
  if (showingSource_) return;
  auto text = DerivedSigmaY0(TextToNumber(RzEdit19->Text()), TextToNumber(RzEdit16->Text()));
  if (text) RzEdit14->SetText(*text);
}

void MainForm::RzEdit13Change() {
  SourceEditChanged(RzEdit13, &Source::VolumeHeight);
  DeriveSigmaZ0();
}

void MainForm::RzEdit19Change() {
  SourceEditChanged(RzEdit19, &Source::VolumeLength);
  DeriveSigmaY0();
}

void MainForm::RzEdit16Change() {
  SourceEditChanged(RzEdit16, &Source::VolumeWidth);
  DeriveSigmaY0();
}

// Entering the edit overwrites what it showed with the flow at stack
// conditions; a value typed afterwards stays until it is entered again.
void MainForm::RzEdit21Enter() {
  Source& s = CurrentSource();
  s.ActualFlow = DerivedActualFlow(s.GasTemp, s.StdFlow);
  RzEdit21->SetText(GeneralNumber(s.ActualFlow));
}

void MainForm::RzEdit4Enter() {
  Source& s = CurrentSource();
  if (auto v = DerivedExitVelocity(s.ActualFlow, s.StackDiameter)) {
    s.ExitVelocity = *v;
    RzEdit4->SetText(GeneralNumber(s.ExitVelocity));
  }
}

// A name typed into the source list is the record's name as typed (the check
// trims it) and captions the source's rate row. A type typed into it is,
// without its surrounding blanks, the record's type, and the source is shown
// again with the box of that type.
void MainForm::StringGrid1SetEditText(int col, int row, const std::string& text) {
  ProjectModified = kTrue;
  if (row < 1 || row > kMaxSources) return;
  if (col == 1) {
    Sources[row].Name = text;
    StringGrid2->SetCell(0, row + 2, RateRowCaption(text, ComboBox9->Text()));
  } else if (col == 2) {
    const std::string type = Trim(text);
    StringGrid1->SetCell(2, row, type);
    Sources[row].SourceType = type;
    ShowSourceParams();
  }
}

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
  StringGrid2->SetCell(0, row, RateRowCaption(fresh.Name, ComboBox9->Text()));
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
    for (int c = 0; c < StringGrid2->ColCount(); ++c)
      StringGrid2->SetCell(c, k, StringGrid2->Cell(c, k + 1));
  if (rateRows > r + 2) StringGrid2->SetRowCount(rateRows - 1);

  ShowSourceParams();
}

}  // namespace fe::ui
