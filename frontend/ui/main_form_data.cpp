// The project data on the form: the values of a new project.
#include "main_form.h"
#include "text/number_form.h"

namespace fe::ui {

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
