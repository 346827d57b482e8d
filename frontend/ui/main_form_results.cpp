// The result pages of a run: the analysis of the concentrations (grid,
// display mode, description and source chooser), the statistics with the
// grades, and the report file with its choosers. Built and wired here; the
// main run fills them from its records, and so do their handlers.
#include <QFontDatabase>
#include <QPainter>

#include "main_form.h"
#include "main_form_builders.h"
#include "project/kept_copy.h"
#include "results/analysis.h"
#include "run/report_viewer.h"
#include "table/result_tables.h"

namespace fe::ui {

using namespace build;

namespace {

void SetItems(ComboBox* box, const std::vector<std::string>& items) {
  box->clear();
  for (const auto& item : items) box->addItem(Q(item));
}

// The first item selected, none in an empty list; quietly.
void SelectFirst(ComboBox* box) { box->SetItemIndex(box->count() > 0 ? 0 : -1); }

}  // namespace

void MainForm::BuildAnalysisPage(QWidget* analysis) {
  RzGroupBox11 = Box("RzGroupBox11", "计算结果", analysis, 4, 4, 584, 360);
  StringGrid5 = new StringGrid("StringGrid5", 5, 2, RzGroupBox11);
  StringGrid5->setGeometry(8, 22, 557, 330);
  RzRadioGroup1 =
      new RadioGroup("RzRadioGroup1", "显示方式", {"浓度(mg/m^3)", "占标率(%)"}, analysis);
  RzRadioGroup1->setGeometry(596, 4, 180, 80);
  RzRadioGroup1->SetItemIndex(0);
  ComboBox3 = new ComboBox("ComboBox3", {}, false, analysis);
  ComboBox3->setGeometry(596, 92, 180, 24);
  DescriptionBox = Box("DescriptionBox", "计算结果描述", analysis, 596, 124, 180, 200);
  RzMemo1 = new Memo("RzMemo1", DescriptionBox);
  RzMemo1->setGeometry(6, 22, 168, 170);
  RzMemo1->setReadOnly(true);

  RzRadioGroup1->OnClick = [this] { RzRadioGroup1Click(); };
  ComboBox3->OnChange = [this] { ComboBox3Change(); };
  StringGrid5->OnDrawCell = [this](QPainter& painter, const QRect& rect, int col, int row) {
    StringGrid5DrawCell(painter, col, row, rect);
  };
}

void MainForm::BuildStatisticsPage(QWidget* statistics) {
  RzGroupBox14 = Box("RzGroupBox14", "计算数据统计", statistics, 4, 4, 754, 360);
  StringGrid6 = new StringGrid("StringGrid6", 5, 3, RzGroupBox14, 2, 1);
  StringGrid6->setGeometry(8, 22, 727, 330);
}

void MainForm::BuildReportPage(QWidget* report) {
  RzGroupBox15 = Box("RzGroupBox15", "输出文件", report, 4, 4, 584, 360);
  RzMemo2 = new Memo("RzMemo2", RzGroupBox15);
  RzMemo2->setGeometry(8, 22, 569, 330);
  RzMemo2->setReadOnly(true);
  RzMemo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The report's columns line up only in a fixed-pitch font.
  RzMemo2->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  ComboBox5 = new ComboBox("ComboBox5", {}, false, report);
  ComboBox5->setGeometry(596, 26, 180, 24);
  ComboBox6 = new ComboBox("ComboBox6", {}, false, report);
  ComboBox6->setGeometry(596, 80, 180, 24);

  ComboBox5->OnChange = [this] { ComboBox5Change(); };
  ComboBox6->OnChange = [this] { ComboBox6Change(); };
}

// Each line uses the sizes set by the lines before it.
void MainForm::ResizeResultPages() {
  RzGroupBox11->resize(RzPageControl1->width() - 200, RzPageControl1->height() - 50);
  StringGrid5->resize(RzGroupBox11->width() - 27, RzGroupBox11->height() - 30);
  RzGroupBox14->resize(RzPageControl1->width() - 30, RzPageControl1->height() - 50);
  StringGrid6->resize(RzGroupBox14->width() - 27, RzGroupBox14->height() - 30);
  RzGroupBox15->resize(RzPageControl1->width() - 200, RzPageControl1->height() - 50);
  RzMemo2->resize(RzGroupBox11->width() - 15, RzGroupBox11->height() - 30);
}

void MainForm::ShowResults() {
  const ResultDisplay display =
      RzRadioGroup1->ItemIndex() == 1 ? ResultDisplay::Share : ResultDisplay::Concentration;

  // The result grid of the chosen source; with none chosen it stays as it is.
  const int chosen = ComboBox3->ItemIndex();
  if (chosen >= 0 && chosen < static_cast<int>(Results.Sources.size())) {
    StringGrid5->SetCells(ResultGrid(Results.Sources[static_cast<size_t>(chosen)], display));
    RzGroupBox11->setTitle(Q(ResultGridCaption(ComboBox3->Text(), display)));
  }

  // The statistics and the grades, against each source's boundary distance.
  std::vector<double> boundaries;
  for (int i = 1; i <= Results.SourceCount; ++i)
    boundaries.push_back(i <= SourceSlots::kSize ? Sources[i].BoundaryDistance : 0.0);
  StringGrid6->SetCells(StatisticsGrid(Results, boundaries));
  RzMemo1->clear();
  RzMemo1->SetLines(QLines(GradeMemoLines(OverallGrade(SourceGrades(Results, boundaries)))));

  // The choosers of the report viewer and of the chart start at the first
  // source and its first pollutant.
  const std::vector<std::string> pollutants = Results.Sources.empty()
                                                  ? std::vector<std::string>{}
                                                  : RunPollutantNames(Results.Sources.front());
  SetItems(ComboBox6, pollutants);
  SetItems(ComboBox8, pollutants);
  for (ComboBox* box : {ComboBox5, ComboBox6, ComboBox7, ComboBox8}) SelectFirst(box);

  LoadKeptReport();
  DrawChart();
}

void MainForm::ClearMainResults() {
  StringGrid5->SetCells(Table(5, 2));
  RzGroupBox11->setTitle("计算结果");
  StringGrid6->SetCells(Table(5, 3));
  RzMemo1->clear();
  RzMemo2->clear();
  StartChart();
}

void MainForm::LoadKeptReport() {
  RzMemo2->clear();
  const auto lines = ReportViewerLines(
      KeptReportPath(CurrentRunPaths().ResultDir, ComboBox5->Text(), ComboBox6->Text()));
  if (lines) RzMemo2->SetLines(QLines(*lines));
}

void MainForm::RzRadioGroup1Click() {
  if (ResultsReady) ShowResults();
}

void MainForm::ComboBox3Change() {
  if (ResultsReady) ShowResults();
}

void MainForm::ComboBox5Change() {
  const int source = ComboBox5->ItemIndex();
  if (!ResultsReady || source < 0 || source >= static_cast<int>(Results.Sources.size())) return;
  SetItems(ComboBox6, RunPollutantNames(Results.Sources[static_cast<size_t>(source)]));
  SelectFirst(ComboBox6);
  LoadKeptReport();
}

void MainForm::ComboBox6Change() {
  if (ResultsReady && ComboBox5->ItemIndex() >= 0 && ComboBox6->ItemIndex() >= 0) LoadKeptReport();
}

void MainForm::StringGrid5DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (!ResultsReady) return;
  const int chosen = ComboBox3->ItemIndex();
  if (chosen < 0 || chosen >= static_cast<int>(Results.Sources.size())) return;
  const QString text = Q(StringGrid5->Cell(col, row));

  if (col >= 4 && row >= 1 && !IsCellSelected(StringGrid5, col, row)) {
    QColor fill;
    switch (ResultCellColourOf(Results.Sources[static_cast<size_t>(chosen)], col, row)) {
      case ResultCellColour::Red: fill = QColor(255, 0, 0); break;
      case ResultCellColour::Yellow: fill = QColor(255, 255, 0); break;
      case ResultCellColour::Green: fill = QColor(0, 128, 0); break;
      case ResultCellColour::None: return;
    }
    painter.fillRect(rect, fill);
    painter.setPen(Qt::black);
    RedrawCellText(painter, rect, text);
  } else if (IsMaximumMethodCell(col, row, S(text))) {
    // The text again in red, over the background the grid drew it on.
    FillCellBackground(painter, StringGrid5, rect, IsCellSelected(StringGrid5, col, row));
    painter.setPen(QColor(255, 0, 0));
    RedrawCellText(painter, rect, text);
  }
}

}  // namespace fe::ui
