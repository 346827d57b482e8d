// The result pages of a run: the analysis of the concentrations (grid,
// display mode, description and pollutant chooser), the statistics and the
// report file with its choosers. They are built here; a run fills them.
#include "main_form.h"
#include "main_form_parts.h"

namespace fe::ui {

using namespace parts;

void MainForm::BuildAnalysisPage(QWidget* analysis) {
  RzGroupBox11 = Box("RzGroupBox11", "计算结果", analysis, 4, 4, 584, 360);
  StringGrid5 = new StringGrid("StringGrid5", 5, 2, RzGroupBox11);
  StringGrid5->setGeometry(8, 22, 557, 330);
  RzRadioGroup1 = new RadioGroup("RzRadioGroup1", "显示方式", {"浓度(mg/m^3)", "占标率(%)"}, analysis);
  RzRadioGroup1->setGeometry(596, 4, 180, 80);
  RzRadioGroup1->SetItemIndex(0);
  ComboBox3 = new ComboBox("ComboBox3", {}, false, analysis);
  ComboBox3->setGeometry(596, 92, 180, 24);
  DescriptionBox = Box("DescriptionBox", "计算结果描述", analysis, 596, 124, 180, 200);
  RzMemo1 = new Memo("RzMemo1", DescriptionBox);
  RzMemo1->setGeometry(6, 22, 168, 170);
  RzMemo1->setReadOnly(true);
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
  ComboBox5 = new ComboBox("ComboBox5", {}, false, report);
  ComboBox5->setGeometry(596, 26, 180, 24);
  ComboBox6 = new ComboBox("ComboBox6", {}, false, report);
  ComboBox6->setGeometry(596, 80, 180, 24);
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

}  // namespace fe::ui
