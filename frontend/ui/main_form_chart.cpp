// The chart page: the drawing surface in its scroll box, the source and
// pollutant choosers and the display mode. Built here; the chart draws on it.
#include <QScrollBar>

#include "main_form.h"
#include "main_form_parts.h"

namespace fe::ui {

using namespace parts;

void MainForm::BuildChartPage(QWidget* chart) {
  ScrollBox1 = new QScrollArea(chart);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setGeometry(4, 4, 634, 380);
  auto* chartRange = new QWidget();
  chartRange->setObjectName("ChartRange");
  pb = new QWidget(chartRange);
  pb->setObjectName("pb");
  pb->setAutoFillBackground(true);
  pb->setPalette(QPalette(Qt::white));
  ScrollBox1->setWidget(chartRange);
  auto* sourceLabel = new QLabel("污染源", chart);
  sourceLabel->setGeometry(646, 4, 130, 20);
  ComboBox7 = new ComboBox("ComboBox7", {}, false, chart);
  ComboBox7->setGeometry(646, 26, 130, 24);
  auto* pollutantLabel = new QLabel("污染物", chart);
  pollutantLabel->setGeometry(646, 56, 130, 20);
  ComboBox8 = new ComboBox("ComboBox8", {}, false, chart);
  ComboBox8->setGeometry(646, 78, 130, 24);
  RzRadioGroup2 = new RadioGroup("RzRadioGroup2", "显示方式", {"浓度( mg/m^3)", "占标率( %)"}, chart);
  RzRadioGroup2->setGeometry(646, 110, 130, 80);
  RzRadioGroup2->SetItemIndex(0);
}

// The chart surface and its scroll range, once the form has its size.
void MainForm::LayOutChart() {
  ScrollBox1->resize(RzPageControl1->width() - 150, RzPageControl1->height() - 30);
  pb->resize(ScrollBox1->width() - 15, ScrollBox1->height() - 15);
  ScrollBox1->widget()->resize(pb->width() + 10, pb->height() + 10);
  // pb fills its white background itself (no opaque-paint promise, which
  // left it showing what was on the screen before); the window's backing
  // store already paints it in one pass, without flicker.
  ScrollBox1->horizontalScrollBar()->setValue(0);
  ScrollBox1->verticalScrollBar()->setValue(0);
}

void MainForm::ResizeChartPage() {
  ScrollBox1->resize(RzPageControl1->width() - 150, RzPageControl1->height() - 30);
}

// The chart of the source and pollutant its choosers name; the result views
// call it after every fill. It draws nothing until the chart's drawing is in.
void MainForm::DrawChart() {}

}  // namespace fe::ui
