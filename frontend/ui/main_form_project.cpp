// The project on the form: a new project, showing a source's parameters, and
// the change handlers through which the records and flags follow the controls.
#include "main_form.h"
#include "project/derived.h"
#include "text/number.h"
#include "text/number_form.h"

namespace fe::ui {

namespace {

// The characters a number edit takes as they are typed: the digits, one
// point, and Backspace, Enter, Ctrl+C and Ctrl+V; every other character is
// dropped. Keys that type no character (Delete, the arrows) are not seen here,
// and pasted text is not filtered.
void NumericKeyFilter(const Edit* edit, QChar& key) {
  const char16_t c = key.unicode();
  if (c >= u'0' && c <= u'9') return;
  if (c == u'.' && !edit->text().contains(u'.')) return;
  if (c == 8 || c == 13 || c == 3 || c == 22 || c == 127) return;  // 127: Delete, no character
  key = QChar();
}

// The same, and a minus sign while the caret (the start of the selection)
// is at the very beginning of the text.
void SignedNumericKeyFilter(const Edit* edit, QChar& key) {
  if (key == u'-') {
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    if (start != 0) key = QChar();
    return;
  }
  NumericKeyFilter(edit, key);
}

}  // namespace

void MainForm::ConnectHandlers() {
  RzEdit1->OnChange = [this] { RzEdit1Change(); };

  for (Edit* e : {RzEdit3, RzEdit10, RzEdit20, RzEdit21, RzEdit4, RzEdit24, RzEdit7, RzEdit8, RzEdit9, RzEdit11,
                  RzEdit26, RzEdit13, RzEdit15, RzEdit19, RzEdit16, RzEdit14, RzEdit25, RzEdit17, RzEdit18, RzEdit22,
                  RzEdit23})
    e->OnKeyPress = [e](QChar& key) { NumericKeyFilter(e, key); };
  for (Edit* e : {RzEdit5, RzEdit2, RzEdit12, RzEdit30, RzEdit27, RzEdit28, RzEdit29, RzEdit6})
    e->OnKeyPress = [e](QChar& key) { SignedNumericKeyFilter(e, key); };

  // Source parameter edits write their field of the current source.
  const std::pair<Edit*, double Source::*> sourceEdits[] = {
      {RzEdit3, &Source::StackHeight},   {RzEdit10, &Source::StackDiameter}, {RzEdit20, &Source::StdFlow},
      {RzEdit21, &Source::ActualFlow},   {RzEdit4, &Source::ExitVelocity},   {RzEdit5, &Source::GasTemp},
      {RzEdit24, &Source::BoundaryDistance}, {RzEdit7, &Source::AreaHeight}, {RzEdit8, &Source::AreaLength},
      {RzEdit9, &Source::AreaWidth},     {RzEdit11, &Source::AreaAngle},     {RzEdit26, &Source::BoundaryDistance},
      {RzEdit13, &Source::VolumeHeight}, {RzEdit15, &Source::SigmaZ0},       {RzEdit19, &Source::VolumeLength},
      {RzEdit16, &Source::VolumeWidth},  {RzEdit14, &Source::SigmaY0},       {RzEdit25, &Source::BoundaryDistance},
      {RzEdit17, &Source::FlareHeight},  {RzEdit18, &Source::HeatRelease},   {RzEdit22, &Source::BoundaryDistance},
  };
  for (auto [edit, field] : sourceEdits) edit->OnChange = [this, edit, field] { SourceEditChanged(edit, field); };
  RzEdit13->OnChange = [this] { RzEdit13Change(); };
  RzEdit19->OnChange = [this] { RzEdit19Change(); };
  RzEdit16->OnChange = [this] { RzEdit16Change(); };
  RzEdit21->OnEnter = [this] { RzEdit21Enter(); };
  RzEdit4->OnEnter = [this] { RzEdit4Enter(); };
  RzEdit23->OnExit = [this] { RzEdit23Exit(); };

  // Environment edits hold their setting as text; a change marks the project.
  for (Edit* e : {RzEdit2, RzEdit12, RzEdit30, RzEdit27, RzEdit28, RzEdit29, RzEdit23, RzEdit6})
    e->OnChange = [this] { ProjectModified = kTrue; };

  RzCheckGroup1->OnChange = [this](int index) { RzCheckGroup1Change(index); };
  ComboBox9->OnChange = [this] { ComboBox9Change(); };
  ComboBox9->OnExit = [this] { ComboBox9Exit(); };
  RzComboBox1->OnChange = [this] { RzComboBox1Change(); };
  RzComboBox2->OnChange = [this] { ProjectModified = kTrue; };
  RzComboBox3->OnChange = [this] { RzComboBox3Change(); };
  RzComboBox4->OnChange = [this] { ProjectModified = kTrue; };

  // "自动" and "农村" share one handler, "特殊角度" and "城市" the other.
  RzRadioButton1->OnClick = [this] { RzRadioButton1Click(); };
  RzRadioButton3->OnClick = [this] { RzRadioButton1Click(); };
  RzRadioButton2->OnClick = [this] { RzRadioButton2Click(); };
  RzRadioButton4->OnClick = [this] { RzRadioButton2Click(); };
  RzRadioButton5->OnClick = [this] { RzRadioButton5Click(); };
  RzRadioButton6->OnClick = [this] { RzRadioButton6Click(); };
  RzRadioButton7->OnClick = [this] { RzRadioButton7Click(); };

  StringGrid1->OnSelectCell = [this](int col, int row, bool& can) { StringGrid1SelectCell(col, row, can); };
  StringGrid2->OnSelectCell = [this](int col, int row, bool& can) { StringGrid2SelectCell(col, row, can); };
  ComboBox1->OnChange = [this] { ComboBox1Change(); };
  ComboBox1->OnExit = [this] { ComboBox1Exit(); };
  ComboBox2->OnChange = [this] { ComboBox2Change(); };
  ComboBox2->OnExit = [this] { ComboBox2Exit(); };
  // Cells typed in place: the project has changed.
  StringGrid1->OnSetEditText = [this](int col, int row, const std::string& t) { StringGrid1SetEditText(col, row, t); };
  StringGrid2->OnSetEditText = [this](int col, int row, const std::string& t) { StringGrid2SetEditText(col, row, t); };
  StringGrid3->OnSetEditText = [this](int col, int row, const std::string& t) { StringGrid3SetEditText(col, row, t); };
  StringGrid4->OnSetEditText = [this](int col, int row, const std::string& t) { StringGrid4SetEditText(col, row, t); };

  connect(suiButton1, &QPushButton::clicked, this, [this] { suiButton1Click(); });
  connect(suiButton2, &QPushButton::clicked, this, [this] { suiButton2Click(); });
  connect(suiButton3, &QPushButton::clicked, this, [this] { suiButton3Click(); });
  connect(suiButton4, &QPushButton::clicked, this, [this] { suiButton4Click(); });
  connect(suiButton5, &QPushButton::clicked, this, [this] { suiButton5Click(); });
  connect(suiButton6, &QPushButton::clicked, this, [this] { suiButton6Click(); });
  connect(suiButton7, &QPushButton::clicked, this, [this] { suiButton7Click(); });
  connect(suiButton8, &QPushButton::clicked, this, [this] { suiButton8Click(); });

  // Run buttons: every page has the three, the result page's call the runs.
  connect(suiButton9, &QPushButton::clicked, this, [this] { suiButton9Click(); });
  connect(suiButton11, &QPushButton::clicked, this, [this] {
    MainPageControl1->SetActivePageIndex(3);
    RzPageControl1->SetActivePageIndex(0);
    suiButton9Click();
  });
  for (QPushButton* b : {suiButton12, suiButton17})
    connect(b, &QPushButton::clicked, this, [this] {
      MainPageControl1->SetActivePageIndex(3);
      suiButton9Click();
    });
  for (QPushButton* b : {suiButton13, suiButton14, suiButton15, suiButton16})
    connect(b, &QPushButton::clicked, this, [this] { suiButton13Click(); });
  for (QPushButton* b : {suiButton18, suiButton19, suiButton20, suiButton21})
    connect(b, &QPushButton::clicked, this, [this] { suiButton18Click(); });

  connect(N8, &QAction::triggered, this, [this] { N8Click(); });
  connect(N7, &QAction::triggered, this, [this] { N7Click(); });
  connect(N3, &QAction::triggered, this, [this] { N3Click(); });
  connect(N9, &QAction::triggered, this, [this] { N9Click(); });
  connect(N4, &QAction::triggered, this, [this] { N4Click(); });
  connect(N5, &QAction::triggered, this, [this] { N5Click(); });
  connect(tvmd1, &QAction::triggered, this, [this] { tvmd1Click(); });
  connect(tvmd2, &QAction::triggered, this, [this] { tvmd2Click(); });
  connect(N6, &QAction::triggered, this, [this] { N6Click(); });
}

Source& MainForm::CurrentSource() {
  int r = StringGrid1->Row();
  return Sources[r >= 1 && r <= kMaxSources ? r : 1];
}

void MainForm::SourceEditChanged(Edit* edit, double Source::*field) {
  ProjectModified = kTrue;
  CurrentSource().*field = TextToModelNumber(edit->Text());
}

void MainForm::RzEdit1Change() { setWindowTitle(Q(ProjectCaption(RzEdit1->Text()))); }

void MainForm::RzCheckGroup1Change(int) {
  ProjectModified = kTrue;
  RzGroupBox8->setEnabled(!RzCheckGroup1->Checked(0));
  RzGroupBox9->setEnabled(!RzCheckGroup1->Checked(1));
}

void MainForm::RzComboBox1Change() {
  ProjectModified = kTrue;
  const bool downwash = RzComboBox1->ItemIndex() == 1;
  for (Edit* e : {RzEdit27, RzEdit28, RzEdit29}) e->setEnabled(downwash);
}

void MainForm::RzComboBox3Change() {
  ProjectModified = kTrue;
  const int mode = RzComboBox3->ItemIndex();
  RzComboBox4->setEnabled(mode == 1 || mode == 2);
  RzEdit23->setEnabled(mode == 2);
}

void MainForm::RzRadioButton1Click() {
  ProjectModified = kTrue;
  const bool automatic = RzRadioButton1->Checked();
  RzEdit11->setEnabled(!automatic);
  CurrentSource().AngleMode = automatic ? 1 : 2;
}

void MainForm::RzRadioButton2Click() {
  ProjectModified = kTrue;
  const bool special = RzRadioButton2->Checked();
  RzEdit11->setEnabled(special);
  CurrentSource().AngleMode = special ? 2 : 1;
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

void MainForm::StringGrid2SelectCell(int col, int row, bool&) {
  if (row == 1) ShowCellBox(ComboBox2, StringGrid2, col, row);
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

void MainForm::DeriveSigmaZ0() {
  if (showingSource_) return;
  Source& s = CurrentSource();
  s.VolumeHeight = TextToNumber(RzEdit13->Text());
  if (auto text = DerivedSigmaZ0(s.VolumeHeight, RzRadioButton6->Checked())) RzEdit15->SetText(*text);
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

// Told at once, kept as typed: the run's check refuses it again.
void MainForm::RzEdit23Exit() {
  const double wind = TextToNumber(RzEdit23->Text());
  std::string message;
  if (!(wind >= 1)) {
    message = "10m高处风速不应小于等于1m/s！！";
  } else {
    const WindClassLimit limit = WindLimitOfClass(RzComboBox4->ItemIndex());
    if (wind > limit.MaxSpeed) message = limit.Message;
  }
  if (message.empty()) return;
  MainPageControl1->SetActivePageIndex(2);
  dialogs_.ShowMessage(message);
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
    StringGrid2->SetCell(0, row + 2, text + "(" + ComboBox9->Text() + ")");
  } else if (col == 2) {
    const std::string type = Trim(text);
    StringGrid1->SetCell(2, row, type);
    Sources[row].SourceType = type;
    ShowSourceParams();
  }
}

void MainForm::CaptionRateRows() {
  const std::string unit = ComboBox9->Text();
  for (int k = 1; k <= SourceCount && k + 2 < StringGrid2->RowCount(); ++k)
    StringGrid2->SetCell(0, k + 2, StringGrid1->Cell(1, k) + "(" + unit + ")");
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
void MainForm::StringGrid3SetEditText(int, int, const std::string&) { ProjectModified = kTrue; }
void MainForm::StringGrid4SetEditText(int, int, const std::string&) { ProjectModified = kTrue; }

void MainForm::ShowSourceParams() {
  const int r = StringGrid1->Row();
  if (r < 1 || r > kMaxSources) return;
  // Each edit's change handler stores the value back into the record, so
  // read the record's values before the first edit is set.
  const Source s = Sources[r];
  showingSource_ = true;
  auto show = [](Edit* e, double v) { e->SetText(GeneralNumber(v)); };
  show(RzEdit3, s.StackHeight);
  show(RzEdit7, s.AreaHeight);
  show(RzEdit13, s.VolumeHeight);
  show(RzEdit17, s.FlareHeight);
  show(RzEdit10, s.StackDiameter);
  show(RzEdit20, s.StdFlow);
  show(RzEdit21, s.ActualFlow);
  show(RzEdit4, s.ExitVelocity);
  show(RzEdit5, s.GasTemp);
  show(RzEdit8, s.AreaLength);
  show(RzEdit9, s.AreaWidth);
  if (s.AngleMode == 2) RzRadioButton2->SetChecked(true);
  if (s.AngleMode == 1) RzRadioButton1->SetChecked(true);
  show(RzEdit11, s.AreaAngle);
  show(RzEdit14, s.SigmaY0);
  show(RzEdit15, s.SigmaZ0);
  show(RzEdit19, s.VolumeLength);
  show(RzEdit16, s.VolumeWidth);
  RadioButton* position[] = {RzRadioButton5, RzRadioButton6, RzRadioButton7};
  if (s.VolumePosition >= 1 && s.VolumePosition <= 3) {
    position[s.VolumePosition - 1]->SetChecked(true);
  } else {
    for (RadioButton* b : position) b->SetChecked(false);
  }
  show(RzEdit18, s.HeatRelease);
  for (Edit* e : {RzEdit22, RzEdit24, RzEdit25, RzEdit26}) show(e, s.BoundaryDistance);
  showingSource_ = false;

  // The box of the type in the list's cell; another text leaves the boxes.
  const std::string type = StringGrid1->Cell(2, r);
  QGroupBox* boxes[] = {RzGroupBox3, RzGroupBox4, RzGroupBox5, RzGroupBox6};
  const char* types[] = {kPointSource, kAreaSource, kVolumeSource, kFlareSource};
  for (int i = 0; i < 4; ++i) {
    if (type != types[i]) continue;
    for (int j = 0; j < 4; ++j) boxes[j]->setVisible(j == i);
  }
}

void MainForm::NewProject() {
  HideCellBoxes();
  SourceCount = 1;
  PollutantCount = 1;
  RzEdit1->SetText("新建项目");
  setWindowTitle(Q(ProjectCaption(RzEdit1->Text())));

  StringGrid1->SetRowCount(2);
  StringGrid2->SetRowCount(4);
  StringGrid2->SetColCount(2);
  StringGrid3->SetRowCount(2);
  StringGrid4->SetRowCount(2);

  const char* sourceHeader[] = {"序号", "污染源名称", "污染源类型"};
  for (int c = 0; c < 3; ++c) StringGrid1->SetCell(c, 0, sourceHeader[c]);
  StringGrid1->SetCell(0, 1, "1");
  StringGrid1->SetCell(1, 1, "污染源1");
  StringGrid1->SetCell(2, 1, kPointSource);

  Sources[1] = NewSource(1);
  RzRadioButton1->SetChecked(true);

  StringGrid2->SetCell(0, 0, "污染物序号");
  StringGrid2->SetCell(1, 0, "1");
  StringGrid2->SetCell(0, 1, "污染物名称");
  StringGrid2->SetCell(0, 2, "评价标准(mg/m^3)");
  StringGrid2->SetCell(0, 3, "污染源1(" + ComboBox9->Text() + ")");
  StringGrid2->SetCell(1, 1, "SO2");
  StringGrid2->SetCell(1, 2, "0.5");
  StringGrid2->SetCell(1, 3, "5");

  RzRadioButton3->SetChecked(true);
  RzCheckGroup1->SetChecked(0, false);
  RzCheckGroup1->SetChecked(1, false);
  RzGroupBox8->setEnabled(true);
  RzGroupBox9->setEnabled(true);

  const char* autoHeader[] = {"序号", "相对高度(m)", "最小距离(m)", "最远距离(m)"};
  const char* autoRow[] = {"1", "0", "10", "25000"};
  for (int c = 0; c < 4; ++c) {
    StringGrid3->SetCell(c, 0, autoHeader[c]);
    StringGrid3->SetCell(c, 1, autoRow[c]);
  }
  const char* discreteHeader[] = {"序号", "相对高度(m)", "距离(m)"};
  const char* discreteRow[] = {"1", "0", "100"};
  for (int c = 0; c < 3; ++c) {
    StringGrid4->SetCell(c, 0, discreteHeader[c]);
    StringGrid4->SetCell(c, 1, discreteRow[c]);
  }

  RzComboBox1->SetItemIndex(0);
  for (Edit* e : {RzEdit27, RzEdit28, RzEdit29}) e->setEnabled(false);

  RzEdit27->SetText("20");
  RzEdit28->SetText("10");
  RzEdit29->SetText("15");
  RzEdit30->SetText(GeneralNumber(3.1));
  RzEdit2->SetText("20");
  RzEdit12->SetText("0");

  ShowSourceParams();

  ProjectModified = kFalse;
  ProjectUntitled = kTrue;
}

}  // namespace fe::ui
