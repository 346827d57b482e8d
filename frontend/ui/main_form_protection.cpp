// The two protection distance pages: the atmospheric protection distances
// with their notes, and the health protection distances with the class of
// the plant's sources. Built and wired here, with the two calculations that
// fill them: the protection distance run of the model over the area and
// volume sources, and the health protection distance from its formula.
#include <QPainter>
#include <optional>

#include "main_form.h"
#include "main_form_builders.h"
#include "project/project_file.h"
#include "results/health_protection.h"
#include "results/protection.h"
#include "table/protection_tables.h"

namespace fe::ui {

using namespace build;

void MainForm::BuildProtectionPage(QWidget* protection) {
  RzGroupBox17 = Box("RzGroupBox17", "大气环境防护距离计算结果", protection, 4, 4, 584, 360);
  StringGrid7 = new StringGrid("StringGrid7", 2, 2, RzGroupBox17);
  StringGrid7->setGeometry(8, 22, 557, 330);
  RzMemo3 = new Memo("RzMemo3", protection);
  RzMemo3->setGeometry(596, 4, 180, 80);
  RzMemo3->setReadOnly(true);
  RzMemo4 = new Memo("RzMemo4", protection);
  RzMemo4->setGeometry(596, 90, 180, 290);
  RzMemo4->setReadOnly(true);
  RzMemo4->SetLines(QLines(ProtectionMethodLines()));
  StringGrid7->OnDrawCell = [this](QPainter& painter, const QRect& rect, int col, int row) {
    StringGrid7DrawCell(painter, col, row, rect);
  };
}

void MainForm::BuildHealthPage(QWidget* health) {
  RzRadioGroup3 =
      new RadioGroup("RzRadioGroup3", "工业企业大气污染源构成", QLines(HPDClassItems()), health);
  RzRadioGroup3->setGeometry(4, 4, 772, 130);
  RzRadioGroup3->SetItemIndex(kHPDClassAtStart);
  RzGroupBox20 = Box("RzGroupBox20", "卫生防护距离计算结果描述", health, 4, 138, 772, 241);
  StringGrid8 = new StringGrid("StringGrid8", 10, 2, RzGroupBox20);
  StringGrid8->setGeometry(8, 22, 756, 210);
  // All ten columns in the grid's width, the two distances widest.
  const int healthWidths[] = {40, 80, 70, 80, 48, 48, 48, 48, 150, 110};
  for (int c = 0; c < 10; ++c) StringGrid8->setColumnWidth(c, healthWidths[c]);
  StringGrid8->OnDrawCell = [this](QPainter& painter, const QRect& rect, int col, int row) {
    StringGrid8DrawCell(painter, col, row, rect);
  };
}

// The header row of the health protection table and the number of its first row.
void MainForm::ShowHealthHeader() { StringGrid8->SetCells(HealthGrid({})); }

// Each line uses the sizes set by the lines before it.
void MainForm::ResizeProtectionPages() {
  RzGroupBox17->resize(RzPageControl1->width() - 200, RzPageControl1->height() - 50);
  StringGrid7->resize(RzGroupBox17->width() - 27, RzGroupBox17->height() - 30);
  RzGroupBox20->resize(RzGroupBox20->width(), RzPageControl1->height() - 169);
  StringGrid8->resize(StringGrid8->width(), RzGroupBox20->height() - 31);
}

// The protection distance run: the model over every area and volume source
// and every pollutant it emits, with the protection answers; then the walk
// over the points and the grid of their shares.
void MainForm::suiButton13Click() {
  const std::optional<RunPaths> paths = ModelRunPaths(4);
  if (!paths) return;

  RunInScope(
      [&]() -> std::optional<std::string> {
        AEPDResults = TResult{};
        AEPDReady = kTrue;
        if (auto failure = RunModelOnProject(RunMode::Protection, AEPDResults, *paths))
          return failure;
        ShowProtectionDistance();
        return std::nullopt;
      },
      [this] {
        AEPDReady = kFalse;
        ClearProtectionResults();
      });
}

void MainForm::ShowProtectionDistance() {
  StringGrid7->SetCells(ProtectionGrid(AEPDResults));
  RzMemo3->clear();
  RzMemo3->SetLines(QLines(ProtectionMemoLines(AEPDResults)));
  StringGrid7->viewport()->update();
}

void MainForm::ClearProtectionResults() {
  StringGrid7->SetCells(Table(2, 2));
  RzMemo3->clear();
  StringGrid7->viewport()->update();
}

void MainForm::StringGrid7DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (!AEPDReady) return;
  const std::string text = StringGrid7->Cell(col, row);
  const bool selected = IsCellSelected(StringGrid7, col, row);
  switch (ProtectionCellMarkOf(col, row, text, selected)) {
    case ProtectionCellMark::RedFill:
      painter.fillRect(rect, QColor(255, 0, 0));
      painter.setPen(Qt::black);
      RedrawCellText(painter, rect, Q(text));
      break;
    case ProtectionCellMark::RedText:
      FillCellBackground(painter, StringGrid7, rect, selected);
      painter.setPen(QColor(255, 0, 0));
      RedrawCellText(painter, rect, Q(text));
      break;
    case ProtectionCellMark::None: break;
  }
}

// The health protection distance of every area and volume source and every
// pollutant it emits, from the formula; no model runs.
void MainForm::suiButton18Click() {
  MainPageControl1->SetActivePageIndex(3);
  RzPageControl1->SetActivePageIndex(5);
  if (!CheckData()) return;
  if (StringGrid1->RowCount() - 1 < 1 || StringGrid2->ColCount() - 1 < 1) return;

  RunInScope([this] { return HealthProtectionRun(); });
}

std::optional<std::string> MainForm::HealthProtectionRun() {
  const HPDInputs in = HPDInputsOf(ReadProject());
  const int sourceCount = static_cast<int>(in.Sources.size());
  const int perSource = static_cast<int>(in.Pollutants.size());
  const int chosen = RzRadioGroup3->ItemIndex();
  const std::vector<HPDRow> rows =
      HPDRows(in.Sources, in.Pollutants, in.EmissionUnit, in.MeanWindSpeed,
          static_cast<HPDClass>(chosen < 0 ? kHPDClassAtStart : chosen), [&](int pair, int) {
            SetRunProgress(RunProgress(
                (pair - 1) / perSource + 1, (pair - 1) % perSource + 1, sourceCount, perSource));
          });

  // Rows of an earlier calculation stay when this one finds none.
  if (!rows.empty()) StringGrid8->SetCells(HealthGrid(rows));
  StringGrid8->viewport()->update();
  return std::nullopt;
}

void MainForm::StringGrid8DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  if (col < 2 || row < 1 || StringGrid8->Cell(col, 0) != "卫生防护距离(m)") return;
  const bool selected = IsCellSelected(StringGrid8, col, row);
  FillCellBackground(painter, StringGrid8, rect, selected);
  QFont bold = StringGrid8->font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(
      StringGrid8->palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
  RedrawCellText(painter, rect, Q(StringGrid8->Cell(col, row)));
}

}  // namespace fe::ui
