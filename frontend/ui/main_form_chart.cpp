// The chart page: the drawing surface pb in its scroll box, the source and
// pollutant choosers, the display mode, and the surface's right-click menu
// that saves the chart as a picture file or copies it to the clipboard. The
// scaling, the drawing objects and the pictures are the chart core's; this
// file hands it the form's values and puts its results on the screen, in
// files and on the clipboard.
#include <QApplication>
#include <QScrollBar>

#include "chart_raster.h"
#include "main_form.h"
#include "main_form_builders.h"
#include "platform/save_file.h"

namespace fe::ui {

using namespace build;

void MainForm::BuildChartPage(QWidget* chart) {
  ScrollBox1 = new QScrollArea(chart);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setGeometry(4, 4, 634, 380);
  auto* chartRange = new QWidget();
  chartRange->setObjectName("ChartRange");
  pb = new TShapePanel("pb", chartRange);
  // The panel's colour is the system highlight colour; the pictures hold
  // the chart alone, on white or on nothing.
  const QColor highlight = QApplication::palette().color(QPalette::Highlight);
  pb->SetColor(
      chart::Rgb(uint8_t(highlight.red()), uint8_t(highlight.green()), uint8_t(highlight.blue())));
  ScrollBox1->setWidget(chartRange);
  auto* sourceLabel = new QLabel("污染源", chart);
  sourceLabel->setGeometry(646, 4, 130, 20);
  ComboBox7 = new ComboBox("ComboBox7", {}, false, chart);
  ComboBox7->setGeometry(646, 26, 130, 24);
  auto* pollutantLabel = new QLabel("污染物", chart);
  pollutantLabel->setGeometry(646, 56, 130, 20);
  ComboBox8 = new ComboBox("ComboBox8", {}, false, chart);
  ComboBox8->setGeometry(646, 78, 130, 24);
  RzRadioGroup2 = new RadioGroup(
      "RzRadioGroup2", "显示方式", {Q(chart::kDisplayItems[0]), Q(chart::kDisplayItems[1])}, chart);
  RzRadioGroup2->setGeometry(646, 110, 130, 80);
  RzRadioGroup2->SetItemIndex(0);

  PopupMenu_pic = new QMenu(this);
  PopupMenu_pic->setObjectName("PopupMenu_pic");
  MenuItem3 = MenuAction(PopupMenu_pic, "MenuItem3", "保存图片文件");
  MenuItem5 = MenuAction(PopupMenu_pic, "MenuItem5", "复制图片到剪贴板");
}

void MainForm::ConnectChart() {
  pb->OnPaint = [this](chart::Canvas& canvas) { pbPaint(canvas); };
  pb->OnMouseDown = [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
    pbMouseDown(button, shift, x, y);
  };
  ComboBox7->OnChange = [this] { ComboBox7Change(); };
  ComboBox8->OnChange = [this] { ComboBox8Change(); };
  RzRadioGroup2->OnClick = [this] { RzRadioGroup2Click(); };
  connect(MenuItem3, &QAction::triggered, this, [this] { MenuItem3Click(); });
  connect(MenuItem5, &QAction::triggered, this, [this] { MenuItem5Click(); });
}

// The chart surface and its scroll range, once the form has its size.
void MainForm::LayOutChart() {
  ScrollBox1->resize(RzPageControl1->width() - 150, RzPageControl1->height() - 30);
  pb->resize(ScrollBox1->width() - 15, ScrollBox1->height() - 15);
  ScrollBox1->widget()->resize(pb->width() + 10, pb->height() + 10);
  ScrollBox1->horizontalScrollBar()->setValue(0);
  ScrollBox1->verticalScrollBar()->setValue(0);
}

void MainForm::ResizeChartPage() {
  ScrollBox1->resize(RzPageControl1->width() - 150, RzPageControl1->height() - 30);
}

void MainForm::StartChart() {
  Chart = chart::StartupChart(pb->width(), pb->height());
  Shapes = std::make_unique<chart::TShapeControler>();
  BuildAxes();
  DrawChart();  // nothing before a run
  pb->update();
}

void MainForm::DrawChart() {
  if (!Shapes) return;
  chart::ChartInput input;
  input.ResultsReady = ResultsReady != kFalse;
  input.Result = chart::SelectedResult(Results, ComboBox7->ItemIndex(), ComboBox8->ItemIndex());
  input.Mode =
      RzRadioGroup2->ItemIndex() == 1 ? chart::Display::Percentage : chart::Display::Concentration;
  input.pbWidth = pb->width();
  input.pbHeight = pb->height();
  if (chart::DrawChart(Chart, *Shapes, input)) pb->update();
}

void MainForm::BuildAxes() {
  if (!Shapes) return;
  chart::BuildAxes(Chart, *Shapes, chart::kDisplayItems[RzRadioGroup2->ItemIndex() == 1 ? 1 : 0]);
}

void MainForm::PaintChart(chart::Canvas& canvas) {
  if (Shapes) chart::PaintChart(*Shapes, canvas);
}

void MainForm::pbPaint(chart::Canvas& canvas) { PaintChart(canvas); }

void MainForm::ComboBox7Change() {
  const int source = ComboBox7->ItemIndex();
  if (ResultsReady == kFalse || source < 0 || static_cast<size_t>(source) >= Results.Sources.size())
    return;
  ComboBox8->clear();
  for (const std::string& name : chart::PollutantNamesOf(Results, source))
    ComboBox8->addItem(Q(name));
  ComboBox8->SetItemIndex(ComboBox8->count() > 0 ? 0 : -1);
  DrawChart();
}

void MainForm::ComboBox8Change() {
  if (ResultsReady != kFalse) DrawChart();
}

void MainForm::RzRadioGroup2Click() {
  if (ResultsReady != kFalse) DrawChart();
}

// The right button pops the picture menu up at the mouse, before any run as
// well; other buttons do nothing.
void MainForm::pbMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  if (button == Qt::RightButton) PopupMenu_pic->popup(pb->mapToGlobal(QPoint(x, y)));
}

// Saves the chart in the format of the filter item chosen, through the save
// sequence of every chosen file: the overwrite question, the refusal of a
// file in use or read-only (as for the grids' exports), the file written
// beside its target and then put in its place, so a failed write leaves an
// existing file as it was and no part of the new one behind, and the
// failure shown with the system's reason.
void MainForm::MenuItem3Click() {
  if (!Shapes) return;
  const FileDialogRequest request{"另存为", QtDialogFilter(chart::kSavePictureFilter), ProjectDir,
      chart::ProposedPictureName(RzEdit1->Text(), ComboBox7->Text(), ComboBox8->Text())};
  const std::optional<SaveFileChoice> choice = dialogs_.SaveFileWithFilter(request);
  if (!choice) return;
  const chart::PictureKind kind = chart::KindOfFilter(choice->FilterIndex);
  const std::string fileName = chart::PictureFileName(choice->FileName, kind);
  const SaveWording wording{kFileInUseRefusal,
      [&fileName](const std::string& reason) { return SaveFailedMessage(fileName, reason); }};
  SaveToFile(dialogs_, fileName, true, wording,
      [&] { return chart::PictureBytes(kind, *Shapes, pb->width(), pb->height()); });
}

void MainForm::MenuItem5Click() { CopyChartToClipboard(); }

// The enhanced metafile under "image/emf" and, for programs that read no
// metafile, a PNG of the same drawing under "image/png".
void MainForm::CopyChartToClipboard() {
  if (!Shapes) return;
  services_.clipboard.SetFormats(chart::ChartClipboardFormats(*Shapes, pb->width(), pb->height()));
}

}  // namespace fe::ui
