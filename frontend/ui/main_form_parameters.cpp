// The calculation parameters: the automated and discrete distance tables
// with their buttons and options, and the environment and meteorology
// settings with the rules that enable them.
#include <QLayout>

#include "main_form.h"
#include "main_form_builders.h"

namespace fe::ui {

using namespace build;

// ConnectParameters dereferences the pointers stored here, so this has to run first. The pages
// share one naming rule: a control is found by the name it is given as well as by its member.
void MainForm::BuildParameterPage(QWidget* page) {
  RzGroupBox8 = Box("RzGroupBox8", "自动距离（仅用于简单地形）", page, 8, 4, 376, 176);
  // Four columns and two rows: row 0 takes the captions and row 1 the first distance row, the
  // smallest size that DeleteDistanceRow leaves.
  StringGrid3 = new StringGrid("StringGrid3", 4, 2, RzGroupBox8);
  StringGrid3->setGeometry(8, 22, 294, 146);
  StringGrid3->setColumnWidth(0, 40);
  // The widths add up to 40 + 3 * 80 = 280, within the grid's 294.
  for (int c = 1; c <= 3; ++c) StringGrid3->setColumnWidth(c, 80);
  suiButton5 = Button("suiButton5", "增加", RzGroupBox8, 310, 30, 58);
  suiButton6 = Button("suiButton6", "删除", RzGroupBox8, 310, 66, 58);

  RzGroupBox9 = Box("RzGroupBox9", "离散距离（用于简单地形和复杂地形）", page, 8, 184, 376, 176);
  StringGrid4 = new StringGrid("StringGrid4", 3, 2, RzGroupBox9);
  StringGrid4->setGeometry(8, 22, 294, 146);
  StringGrid4->setColumnWidth(0, 40);
  suiButton7 = Button("suiButton7", "增加", RzGroupBox9, 310, 30, 58);
  suiButton8 = Button("suiButton8", "删除", RzGroupBox9, 310, 66, 58);

  // The order of the options counts, as they are read by index: 0 goes with the automated
  // distances, 1 with the discrete ones.
  RzCheckGroup1 =
      new CheckGroup("RzCheckGroup1", "距离选项", {"不计算自动距离", "不计算离散距离"}, page);
  RzCheckGroup1->setGeometry(8, 364, 376, 68);
  RzCheckGroup1->layout()->setContentsMargins(10, 4, 10, 4);
  RzCheckGroup1->layout()->setSpacing(2);

  RzGroupBox10 = Box("RzGroupBox10", "环境参数", page, 392, 4, 386, 420);
  auto* locationBox = Box("LocationBox", "", RzGroupBox10, 12, 18, 362, 34);
  RzRadioButton3 = new RadioButton("RzRadioButton3", "农村", locationBox);
  RzRadioButton3->setGeometry(60, 6, 90, 22);
  RzRadioButton4 = new RadioButton("RzRadioButton4", "城市", locationBox);
  RzRadioButton4->setGeometry(200, 6, 90, 22);
  RzEdit2 = LabelledEdit("RzEdit2", "环境气温(℃)：", RzGroupBox10, 58, 150, 190);
  RzEdit12 = LabelledEdit("RzEdit12", "预测点离地高度(m)：", RzGroupBox10, 84, 150, 190);
  RzEdit30 = LabelledEdit("RzEdit30", "近五年平均风速(m/s)：", RzGroupBox10, 110, 150, 190);
  // Read by index: item 1 is the one that turns the three building edits below on.
  RzComboBox1 =
      LabelledCombo("RzComboBox1", "下洗算法：", {"不计算下洗", "计算下洗"}, RzGroupBox10, 136);
  RzEdit27 = LabelledEdit("RzEdit27", "建筑物高度(m)：", RzGroupBox10, 162, 150, 190);
  RzEdit28 = LabelledEdit("RzEdit28", "建筑物最近距离(m)：", RzGroupBox10, 188, 150, 190);
  RzEdit29 = LabelledEdit("RzEdit29", "建筑物最远距离(m)：", RzGroupBox10, 214, 150, 190);
  // Read by index too: items 1 and 2 need a stability class, and item 2 also the wind speed in
  // RzEdit23.
  RzComboBox3 = LabelledCombo("RzComboBox3", "气象筛分法：",
      {"自动筛选", "指定稳定度", "指定稳定度和风速"}, RzGroupBox10, 240);
  // The position in this list is what RzEdit23Exit hands to WindLimitOfClass, so reordering the
  // items would pair a class with another one's speed limit.
  RzComboBox4 = LabelledCombo("RzComboBox4", "指定稳定度：",
      {"A - 强不稳定", "B - 不稳定", "C - 弱不稳定", "D - 中性", "E - 较稳定", "F - 稳定"},
      RzGroupBox10, 266);
  RzEdit23 = LabelledEdit("RzEdit23", "10m高处风速(m/s)：", RzGroupBox10, 292, 150, 190);
  RzEdit6 = LabelledEdit("RzEdit6", "测风高度(m)：", RzGroupBox10, 318, 150, 190);
  RzComboBox2 = LabelledCombo(
      "RzComboBox2", "混合层算法：", {"法规算法", "非法规Kalmo2算法"}, RzGroupBox10, 344);

  RzComboBox3->setPlaceholderText("自动筛选");  // shown while no method is chosen
}

void MainForm::ConnectParameters() {
  RzEdit23->OnKeyPress = [this](QChar& key) { NumericKeyFilter(RzEdit23, key); };
  // Each edit is captured by value, because the loop variable is gone by the time a key arrives.
  for (Edit* e : {RzEdit2, RzEdit12, RzEdit30, RzEdit27, RzEdit28, RzEdit29, RzEdit6})
    e->OnKeyPress = [e](QChar& key) { SignedNumericKeyFilter(e, key); };
  RzEdit23->OnExit = [this] { RzEdit23Exit(); };

  // Environment edits hold their setting as text; a change marks the project.
  for (Edit* e : {RzEdit2, RzEdit12, RzEdit30, RzEdit27, RzEdit28, RzEdit29, RzEdit23, RzEdit6})
    e->OnChange = [this] { ProjectModified = kTrue; };

  RzCheckGroup1->OnChange = [this](int index) { RzCheckGroup1Change(index); };
  RzComboBox1->OnChange = [this] { RzComboBox1Change(); };
  RzComboBox2->OnChange = [this] { ProjectModified = kTrue; };
  RzComboBox3->OnChange = [this] { RzComboBox3Change(); };
  RzComboBox4->OnChange = [this] { ProjectModified = kTrue; };

  // "农村" shares its handler with "自动", "城市" with "特殊角度".
  RzRadioButton3->OnClick = [this] { RzRadioButton1Click(); };
  // Neither shared handler looks at these two buttons: it marks the project changed and stores
  // again the angle mode that RzRadioButton1 and RzRadioButton2 show for the current source.
  RzRadioButton4->OnClick = [this] { RzRadioButton2Click(); };

  StringGrid3->OnSetEditText = [this](int col, int row, const std::string& t) {
    StringGrid3SetEditText(col, row, t);
  };
  StringGrid4->OnSetEditText = [this](int col, int row, const std::string& t) {
    StringGrid4SetEditText(col, row, t);
  };

  // Qt keeps every connection made, so connecting a button to the same handler again would run it
  // twice for one click.
  connect(suiButton5, &QPushButton::clicked, this, [this] { suiButton5Click(); });
  connect(suiButton6, &QPushButton::clicked, this, [this] { suiButton6Click(); });
  connect(suiButton7, &QPushButton::clicked, this, [this] { suiButton7Click(); });
  connect(suiButton8, &QPushButton::clicked, this, [this] { suiButton8Click(); });
}

void MainForm::RzCheckGroup1Change(int) {
  ProjectModified = kTrue;
  ApplyEnablingRules();
}

void MainForm::RzComboBox1Change() {
  ProjectModified = kTrue;
  ApplyEnablingRules();
}

void MainForm::RzComboBox3Change() {
  ProjectModified = kTrue;
  ApplyEnablingRules();
}

// Told at once, kept as typed: the run's check refuses it again, comparing
// the same value, the speed as the model will hold it.
void MainForm::RzEdit23Exit() {
  const double wind = ModelHeldValue(RzEdit23->Text());
  std::string message;
  // Written as a negation so that a value that is not a number, for which every comparison is
  // false, is also refused here.
  if (!(wind >= 1)) {
    message = "10m高处风速不应小于等于1m/s！！";
  } else {
    // The upper limit depends on the chosen class and is looked up only for a speed that passed
    // the lower one; a speed equal to MaxSpeed is accepted.
    const WindClassLimit limit = WindLimitOfClass(RzComboBox4->ItemIndex());
    if (wind > limit.MaxSpeed) message = limit.Message;
  }
  if (message.empty()) return;
  // The page is switched before the message, so that it is already in front when the text is
  // shown.
  MainPageControl1->SetActivePageIndex(2);
  dialogs_.ShowMessage(message);
}

// Position and text are not needed: the typed value stays in the grid's cell, and only the flag
// has to follow.
void MainForm::StringGrid3SetEditText(int, int, const std::string&) { ProjectModified = kTrue; }
void MainForm::StringGrid4SetEditText(int, int, const std::string&) { ProjectModified = kTrue; }

// A distance row n with its number and the height "0"; the distances stay empty.
void MainForm::AddDistanceRow(StringGrid* grid, int limit, const char* message) {
  // RowCount includes the caption row. With a limit of 5, a grid of 6 rows is full, and the
  // refusal comes before the project is marked as changed.
  if (grid->RowCount() - 1 >= limit) {
    dialogs_.ShowMessage(message);
    return;
  }
  ProjectModified = kTrue;
  // Taken before the grid grows: the old row count is both the index and the number of the new
  // row. Captions and two rows make 3, so the new row is row 3 and shows "3".
  const int n = grid->RowCount();
  grid->SetRowCount(n + 1);
  grid->SetCell(0, n, std::to_string(n));
  grid->SetCell(1, n, "0");
}

// Deletes the current distance row, the rows below it moving up; the only
// row is emptied instead and stays, which leaves the project as it was.
void MainForm::DeleteDistanceRow(StringGrid* grid) {
  const int rows = grid->RowCount();
  if (rows - 1 <= 1) {
    // Starts at column 1, so the row keeps its number.
    for (int c = 1; c < grid->ColCount(); ++c) grid->SetCell(c, 1, "");
    return;
  }
  ProjectModified = kTrue;
  const int r = grid->Row();
  // Without a current distance row nothing is moved. Row 0 must not get through, or the loop below
  // would copy the first distances over the captions.
  if (r < 1 || r >= rows) return;
  // Runs downwards so that each row is read before it is overwritten. With 5 rows in the grid and
  // r = 2, row 3 goes to 2 and row 4 to 3, which leaves row 4 as a duplicate.
  for (int k = r; k + 1 < rows; ++k)
    for (int c = 1; c < grid->ColCount(); ++c) grid->SetCell(c, k, grid->Cell(c, k + 1));
  // Numbers belong to the position and not to the distances, so column 0 is left out of the move
  // and written afresh.
  for (int k = 1; k < rows; ++k) grid->SetCell(0, k, std::to_string(k));
  // Shrinking comes last, because the move still reads the bottom row; what is cut off is the
  // duplicate.
  grid->SetRowCount(rows - 1);
}

void MainForm::suiButton6Click() { DeleteDistanceRow(StringGrid3); }

void MainForm::suiButton8Click() { DeleteDistanceRow(StringGrid4); }

void MainForm::suiButton5Click() {
  AddDistanceRow(StringGrid3, kMaxAutoDistances, kTooManyAutoDistances);
}

void MainForm::suiButton7Click() {
  AddDistanceRow(StringGrid4, kMaxDiscreteDistances, kTooManyDiscreteDistances);
}

}  // namespace fe::ui
