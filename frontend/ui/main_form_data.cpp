// The one mapping between the form's controls and the project records: the
// project read from the controls (for the check, the answers and saving) and
// written back into them (for loading and a new project), the source record
// shown in its box, the rules that enable the controls, and where the form
// shows a field that failed the check.
#include "main_form.h"
#include "project/project_file.h"
#include "text/number_form.h"

namespace fe::ui {

namespace {

// The environment settings held as an edit's text or a combo box's item index.
struct TextSetting {
  Edit* MainForm::*edit;
  std::string Environment::*field;
};
struct IndexSetting {
  ComboBox* MainForm::*box;
  int Environment::*field;
};

const TextSetting kTextSettings[] = {
    {&MainForm::RzEdit2, &Environment::AmbientTemp},
    {&MainForm::RzEdit12, &Environment::ReceptorHeight},
    {&MainForm::RzEdit6, &Environment::AnemometerHeight},
    {&MainForm::RzEdit27, &Environment::BuildingHeight},
    {&MainForm::RzEdit28, &Environment::BuildingMinDim},
    {&MainForm::RzEdit29, &Environment::BuildingMaxDim},
    {&MainForm::RzEdit23, &Environment::WindSpeed10m},
    {&MainForm::RzEdit30, &Environment::MeanWindSpeed5y},
};
const IndexSetting kIndexSettings[] = {
    {&MainForm::RzComboBox1, &Environment::Downwash},
    {&MainForm::RzComboBox2, &Environment::MixingHeightMethod},
    {&MainForm::RzComboBox3, &Environment::MetMode},
    {&MainForm::RzComboBox4, &Environment::Stability},
};

// The source list's and distance tables' captions.
const char* const kSourceHeader[] = {"序号", "污染源名称", "污染源类型"};
const char* const kAutoHeader[] = {"序号", "相对高度(m)", "最小距离(m)", "最远距离(m)"};
const char* const kDiscreteHeader[] = {"序号", "相对高度(m)", "距离(m)"};

}  // namespace

const std::vector<MainForm::SourceEdit>& MainForm::SourceEdits() {
  static const std::vector<SourceEdit> edits = {
      {&MainForm::RzEdit3, &Source::StackHeight},
      {&MainForm::RzEdit7, &Source::AreaHeight},
      {&MainForm::RzEdit13, &Source::VolumeHeight},
      {&MainForm::RzEdit17, &Source::FlareHeight},
      {&MainForm::RzEdit10, &Source::StackDiameter},
      {&MainForm::RzEdit20, &Source::StdFlow},
      {&MainForm::RzEdit21, &Source::ActualFlow},
      {&MainForm::RzEdit4, &Source::ExitVelocity},
      {&MainForm::RzEdit5, &Source::GasTemp},
      {&MainForm::RzEdit8, &Source::AreaLength},
      {&MainForm::RzEdit9, &Source::AreaWidth},
      {&MainForm::RzEdit11, &Source::AreaAngle},
      {&MainForm::RzEdit14, &Source::SigmaY0},
      {&MainForm::RzEdit15, &Source::SigmaZ0},
      {&MainForm::RzEdit19, &Source::VolumeLength},
      {&MainForm::RzEdit16, &Source::VolumeWidth},
      {&MainForm::RzEdit18, &Source::HeatRelease},
      {&MainForm::RzEdit22, &Source::BoundaryDistance},
      {&MainForm::RzEdit24, &Source::BoundaryDistance},
      {&MainForm::RzEdit25, &Source::BoundaryDistance},
      {&MainForm::RzEdit26, &Source::BoundaryDistance},
  };
  return edits;
}

// --- form -> records -------------------------------------------------------

Environment MainForm::CurrentEnvironment() const {
  Environment e;
  e.EmissionUnit = ComboBox9->Text();
  e.Rural = RzRadioButton3->Checked();
  for (const TextSetting& t : kTextSettings) e.*t.field = (this->*t.edit)->Text();
  for (const IndexSetting& i : kIndexSettings) e.*i.field = (this->*i.box)->ItemIndex();
  e.SkipAuto = RzCheckGroup1->Checked(0);
  e.SkipDiscrete = RzCheckGroup1->Checked(1);
  return e;
}

// The sources are the rows of the source list, the pollutants the columns of
// the rate table, each with the rate of every source; the distance rows
// every data row of their grids.
ProjectFileData MainForm::ReadProject() const {
  ProjectFileData d;
  d.ProjectName = RzEdit1->Text();
  d.Env = CurrentEnvironment();
  const int sources = std::min(StringGrid1->RowCount() - 1, kMaxSources);
  for (int n = 1; n <= sources; ++n) d.Sources.push_back(Sources[n]);
  d.AngleAuto = RzRadioButton1->Checked();
  for (int c = 1; c < StringGrid2->ColCount(); ++c) {
    PollutantColumn p{StringGrid2->Cell(c, 1), StringGrid2->Cell(c, 2), {}};
    for (int j = 1; j + 2 < StringGrid2->RowCount(); ++j)
      p.Rates.push_back(StringGrid2->Cell(c, j + 2));
    d.Pollutants.push_back(std::move(p));
  }
  for (int r = 1; r < StringGrid3->RowCount(); ++r)
    d.AutoRows.push_back(
        {StringGrid3->Cell(1, r), StringGrid3->Cell(2, r), StringGrid3->Cell(3, r)});
  for (int r = 1; r < StringGrid4->RowCount(); ++r)
    d.DiscreteRows.push_back({StringGrid4->Cell(1, r), StringGrid4->Cell(2, r)});
  return d;
}

CheckInput MainForm::ReadCheckInput() const { return CheckInputOf(ReadProject()); }

// --- records -> form -------------------------------------------------------

void MainForm::WriteEnvironment(const Environment& e) {
  ComboBox9->SetText(e.EmissionUnit);
  (e.Rural ? RzRadioButton3 : RzRadioButton4)->SetChecked(true);
  for (const TextSetting& t : kTextSettings) (this->*t.edit)->SetText(e.*t.field);
  for (const IndexSetting& i : kIndexSettings) (this->*i.box)->SetItemIndex(e.*i.field);
  RzCheckGroup1->SetChecked(0, e.SkipAuto);
  RzCheckGroup1->SetChecked(1, e.SkipDiscrete);
}

// The controls' handlers run as the values are set; the records of the
// sources are written after the radios, whose handlers touch the current
// source, so that the loaded values stand.
void MainForm::WriteProject(const ProjectFileData& d) {
  RzEdit1->SetText(d.ProjectName);
  WriteEnvironment(d.Env);

  SourceCount = int(d.Sources.size());
  PollutantCount = int(d.Pollutants.size());
  StringGrid1->SetRowCount(SourceCount + 1);
  StringGrid2->SetRowCount(SourceCount + 3);
  StringGrid2->SetColCount(PollutantCount + 1);
  StringGrid3->SetRowCount(int(d.AutoRows.size()) + 1);
  StringGrid4->SetRowCount(int(d.DiscreteRows.size()) + 1);

  (d.AngleAuto ? RzRadioButton1 : RzRadioButton2)->SetChecked(true);
  for (int n = 1; n <= SourceCount; ++n) {
    const Source& s = d.Sources[size_t(n - 1)];
    StringGrid1->SetCell(0, n, std::to_string(n));
    StringGrid1->SetCell(1, n, s.Name);
    StringGrid1->SetCell(2, n, s.SourceType);
    Sources[n] = s;
    StringGrid2->SetCell(0, n + 2, RateRowCaption(s.Name, ComboBox9->Text()));
  }
  for (int c = 1; c <= PollutantCount; ++c) {
    const PollutantColumn& p = d.Pollutants[size_t(c - 1)];
    StringGrid2->SetCell(c, 0, std::to_string(c));
    StringGrid2->SetCell(c, 1, p.Name);
    StringGrid2->SetCell(c, 2, p.Standard);
    for (int j = 1; j <= SourceCount && j <= int(p.Rates.size()); ++j)
      StringGrid2->SetCell(c, j + 2, p.Rates[size_t(j - 1)]);
  }
  for (int r = 1; r <= int(d.AutoRows.size()); ++r) {
    const AutoDistanceRow& a = d.AutoRows[size_t(r - 1)];
    StringGrid3->SetCell(0, r, std::to_string(r));
    StringGrid3->SetCell(1, r, a.Height);
    StringGrid3->SetCell(2, r, a.Min);
    StringGrid3->SetCell(3, r, a.Max);
  }
  for (int r = 1; r <= int(d.DiscreteRows.size()); ++r) {
    const DiscreteDistanceRow& x = d.DiscreteRows[size_t(r - 1)];
    StringGrid4->SetCell(0, r, std::to_string(r));
    StringGrid4->SetCell(1, r, x.Height);
    StringGrid4->SetCell(2, r, x.Distance);
  }
  ApplyEnablingRules();
}

void MainForm::ShowSourceParams() {
  const int r = StringGrid1->Row();
  if (r < 1 || r > kMaxSources) return;
  // Each edit's change handler stores the value back into the record, so
  // read the record's values before the first edit is set.
  const Source s = Sources[r];
  showingSource_ = true;
  for (const SourceEdit& e : SourceEdits()) (this->*e.edit)->SetText(GeneralNumber(s.*e.field));
  if (s.AngleMode == 2) RzRadioButton2->SetChecked(true);
  if (s.AngleMode == 1) RzRadioButton1->SetChecked(true);
  RadioButton* position[] = {RzRadioButton5, RzRadioButton6, RzRadioButton7};
  if (s.VolumePosition >= 1 && s.VolumePosition <= 3) {
    position[s.VolumePosition - 1]->SetChecked(true);
  } else {
    for (RadioButton* b : position) b->SetChecked(false);
  }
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

// A new project keeps the settings of the rate unit and the meteorology as
// they are; everything else takes the new project's values.
void MainForm::NewProject() {
  HideCellBoxes();
  for (int c = 0; c < 3; ++c) StringGrid1->SetCell(c, 0, kSourceHeader[c]);
  StringGrid2->SetCell(0, 0, "污染物序号");
  StringGrid2->SetCell(0, 1, "污染物名称");
  StringGrid2->SetCell(0, 2, "评价标准(mg/m^3)");
  for (int c = 0; c < 4; ++c) StringGrid3->SetCell(c, 0, kAutoHeader[c]);
  for (int c = 0; c < 3; ++c) StringGrid4->SetCell(c, 0, kDiscreteHeader[c]);

  ProjectFileData fresh = NewProjectValues();
  const Environment kept = CurrentEnvironment();
  fresh.Env.EmissionUnit = kept.EmissionUnit;
  fresh.Env.AnemometerHeight = kept.AnemometerHeight;
  fresh.Env.MixingHeightMethod = kept.MixingHeightMethod;
  fresh.Env.MetMode = kept.MetMode;
  fresh.Env.Stability = kept.Stability;
  fresh.Env.WindSpeed10m = kept.WindSpeed10m;
  WriteProject(fresh);
  setWindowTitle(Q(ProjectCaption(RzEdit1->Text())));
  ShowSourceParams();

  ProjectModified = kFalse;
  ProjectUntitled = kTrue;
}

// --- enabling --------------------------------------------------------------

void MainForm::ApplyEnablingRules() {
  RzGroupBox8->setEnabled(!RzCheckGroup1->Checked(0));
  RzGroupBox9->setEnabled(!RzCheckGroup1->Checked(1));
  const bool downwash = RzComboBox1->ItemIndex() == 1;
  for (Edit* e : {RzEdit27, RzEdit28, RzEdit29}) e->setEnabled(downwash);
  const int mode = RzComboBox3->ItemIndex();
  RzComboBox4->setEnabled(mode == 1 || mode == 2);
  RzEdit23->setEnabled(mode == 2);
  RzEdit6->setEnabled(false);      // the anemometer height is fixed
  RzComboBox2->setEnabled(false);  // so is the mixing height method
  RzEdit11->setEnabled(RzRadioButton2->Checked());
}

// --- where a failed field is shown -----------------------------------------

std::optional<MainForm::CheckPlace> MainForm::PlaceOf(const CheckFailure& f) {
  constexpr int kSources = 0, kPollutants = 1, kParameters = 2;
  auto control = [](int page, const char* focus) { return CheckPlace{page, "", -1, -1, focus}; };
  auto cell = [](int page, const char* grid, int col, int row, const char* focus) {
    return CheckPlace{page, grid, col, row, focus};
  };
  // A source's value: its row of the source list, and the edit in its box.
  auto ofSource = [&](const char* edit) {
    return cell(kSources, "StringGrid1", 1, f.Source, edit);
  };
  auto rates = [&](int col, int row) {
    return cell(kPollutants, "StringGrid2", col, row, "StringGrid2");
  };
  switch (f.Field) {
    case CheckField::Counts: return control(-1, "");
    case CheckField::SourceNames: return control(kSources, "StringGrid1");
    case CheckField::SourceName: return cell(kSources, "StringGrid1", 1, f.Source, "StringGrid1");
    case CheckField::SourceType: return cell(kSources, "StringGrid1", 2, f.Source, "StringGrid1");
    case CheckField::PointBoundary: return ofSource("RzEdit24");
    case CheckField::StackHeight: return ofSource("RzEdit3");
    case CheckField::StackDiameter: return ofSource("RzEdit10");
    case CheckField::ExitVelocity: return ofSource("RzEdit4");
    case CheckField::GasTemp: return ofSource("RzEdit5");
    case CheckField::AreaBoundary: return ofSource("RzEdit26");
    case CheckField::AreaHeight: return ofSource("RzEdit7");
    case CheckField::AreaLength: return ofSource("RzEdit8");
    case CheckField::AreaWidth: return ofSource("RzEdit9");
    case CheckField::AreaAngle: return ofSource("RzEdit11");
    case CheckField::VolumeBoundary: return ofSource("RzEdit25");
    case CheckField::VolumeHeight: return ofSource("RzEdit13");
    case CheckField::SigmaY0: return ofSource("RzEdit14");
    case CheckField::SigmaZ0: return ofSource("RzEdit15");
    case CheckField::FlareBoundary: return ofSource("RzEdit22");
    case CheckField::FlareHeight: return ofSource("RzEdit17");
    case CheckField::HeatRelease: return ofSource("RzEdit18");
    case CheckField::PollutantNames: return control(kPollutants, "StringGrid2");
    case CheckField::PollutantName: return rates(f.Pollutant, 1);
    case CheckField::Standard: return rates(f.Pollutant, 2);
    case CheckField::Rate: return rates(f.Pollutant, f.Source + 2);
    case CheckField::SourceRates: return rates(-1, f.Source + 2);
    case CheckField::PollutantRates: return rates(f.Pollutant, 3);
    case CheckField::AmbientTemp: return control(kParameters, "RzEdit2");
    case CheckField::ReceptorHeight: return control(kParameters, "RzEdit12");
    case CheckField::BuildingHeight: return control(kParameters, "RzEdit27");
    case CheckField::BuildingMinDim: return control(kParameters, "RzEdit28");
    case CheckField::BuildingMaxDim: return control(kParameters, "RzEdit29");
    case CheckField::MeanWindSpeed5y: return control(kParameters, "RzEdit30");
    // Choices and fixed values: the page is shown, the focus stays.
    case CheckField::Downwash:
    case CheckField::MixingHeightMethod:
    case CheckField::MetMode:
    case CheckField::Stability:
    case CheckField::AnemometerHeight:
    case CheckField::WindSpeed10m: return control(kParameters, "");
    case CheckField::AutoHeight: return cell(kParameters, "StringGrid3", 1, f.Row, "StringGrid3");
    case CheckField::AutoMin: return cell(kParameters, "StringGrid3", 2, f.Row, "StringGrid3");
    case CheckField::AutoMax: return cell(kParameters, "StringGrid3", 3, f.Row, "StringGrid3");
    case CheckField::DiscreteHeight:
      return cell(kParameters, "StringGrid4", 1, f.Row, "StringGrid4");
    case CheckField::DiscreteDistance:
      return cell(kParameters, "StringGrid4", 2, f.Row, "StringGrid4");
  }
  return std::nullopt;
}

void MainForm::ShowCheckFailure(const CheckFailure& failure) {
  // Every field is placed (a test holds the form to it); the message comes in any case.
  if (const std::optional<CheckPlace> place = PlaceOf(failure)) {
    const CheckPlace& p = *place;
    if (p.Page >= 0) MainPageControl1->SetActivePageIndex(p.Page);
    if (!p.Grid.empty()) {
      if (auto* grid = findChild<StringGrid*>(Q(p.Grid))) {
        const int col = p.Column >= 0 ? p.Column : grid->Col();
        const int row = p.Row >= 0 ? p.Row : grid->Row();
        grid->SetCurrentCell(col, row);
      }
    }
    if (!p.Focus.empty()) {
      auto* control = findChild<QWidget*>(Q(p.Focus));
      // A disabled or hidden control cannot take the focus; the message still comes.
      if (control && control->isEnabled() && control->isVisibleTo(this))
        control->setFocus(Qt::OtherFocusReason);
    }
  }
  dialogs_.ShowMessage(failure.Message);
}

}  // namespace fe::ui
