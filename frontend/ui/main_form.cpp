// Construction and layout of the main form.
#include "main_form.h"

#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QShowEvent>

#include "about_box.h"

namespace fe::ui {

namespace {

// The parent owns the button and deletes it. The object name is what findChild looks for, and the
// callers here pass the name of the member that keeps the pointer, so the two should change
// together.
QPushButton* Button(const QString& name, const QString& caption, QWidget* parent, int x, int y, int w = 150,
                    int h = 28) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setGeometry(x, y, w, h);
  return b;
}

// The position counts from the parent's corner, and children of the box count from the box's own
// corner in turn: RzEdit1 at 10, 22 in a box at 8, 4 lies at 18, 26 on the page.
QGroupBox* Box(const QString& name, const QString& caption, QWidget* parent, int x, int y, int w, int h) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(name);
  g->setGeometry(x, y, w, h);
  return g;
}

// The text is set against the right edge, so captions of different lengths all end beside their
// controls.
QLabel* Label(const QString& caption, QWidget* parent, int x, int y, int w) {
  auto* l = new QLabel(caption, parent);
  l->setGeometry(x, y, w, 22);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// A labelled edit in one row of a parameter box.
Edit* LabelledEdit(const QString& name, const QString& caption, QWidget* parent, int y, int labelWidth = 190,
                   int editWidth = 120) {
  // The caption runs from 8 to 8 + labelWidth and the edit starts at 12 + labelWidth, a gap of 4.
  // With the defaults the caption ends at 198 and the edit covers 202 to 322, inside a type box
  // 392 wide.
  auto* l = Label(caption, parent, 8, y, labelWidth);
  auto* e = new Edit(name, parent);
  e->setGeometry(12 + labelWidth, y, editWidth, 22);
  l->setBuddy(e);
  return e;
}

// The defaults put the list at 162 to 352. Edits line up with it only when they are given 150 and
// 190, as the environment rows do, because their own defaults are 190 and 120.
ComboBox* LabelledCombo(const QString& name, const QString& caption, const QStringList& items, QWidget* parent,
                        int y, int labelWidth = 150, int width = 190) {
  auto* l = Label(caption, parent, 8, y, labelWidth);
  auto* c = new ComboBox(name, items, false, parent);
  c->setGeometry(12 + labelWidth, y, width, 22);
  l->setBuddy(c);
  return c;
}

}  // namespace

// The control pointers have no initial values in the class, so nothing may use one before the
// Build method that creates it has run.
MainForm::MainForm(Dialogs& dialogs, Shell& shell, QStringList args, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), shell_(shell), args_(std::move(args)) {
  setObjectName("Form1");
  setWindowTitle("Tolvan3Model");
  // The lambda is only stored here. The current user's folders are not looked up until it is
  // called, and another function can be put in its place before that.
  MakeAssociation = [] { return std::make_unique<FreedesktopAssociation>(FreedesktopAssociation::ForCurrentUser()); };

  MainPageControl1 = new PageControl("MainPageControl1", this);
  setCentralWidget(MainPageControl1);
  BuildSourcePage(MainPageControl1->AddPage("TabSheet1", "污染源参数"));
  BuildPollutantPage(MainPageControl1->AddPage("TabSheet2", "污染物参数"));
  BuildParameterPage(MainPageControl1->AddPage("TabSheet3", "预测参数"));
  BuildResultPage(MainPageControl1->AddPage("TabSheet4", "计算结果"));
  BuildMenu();
  // Connecting comes after the pages and the menu: the controls must exist by then, and the
  // starting values set while building them reach none of the handlers attached here.
  ConnectHandlers();

  // The form is the parent and deletes the box with itself. As a dialog the box is a window of its
  // own, so showing the form does not show it.
  aboutBox_ = new AboutBox(this);
  // The form is not visible yet, so Qt holds the resize event back and delivers it before the form
  // is shown.
  resize(800, 540);
}

MainForm::~MainForm() = default;

void MainForm::BuildSourcePage(QWidget* page) {
  RzGroupBox1 = Box("RzGroupBox1", "项目名称", page, 8, 4, 770, 56);
  RzEdit1 = new Edit("RzEdit1", RzGroupBox1);
  RzEdit1->setGeometry(10, 22, 748, 24);

  StringGrid1 = new StringGrid("StringGrid1", 3, 2, page);
  StringGrid1->setGeometry(8, 80, 368, 300);
  StringGrid1->setColumnWidth(0, 50);
  StringGrid1->setColumnWidth(1, 170);
  StringGrid1->setColumnWidth(2, 120);
  // As a child of the viewport the box shares the coordinates of the cells and is clipped to the
  // grid's visible area. It stays hidden until it is laid over a cell.
  ComboBox1 = new ComboBox("ComboBox1", {"点源", "面源", "体源", "火炬源"}, true, StringGrid1->viewport());
  ComboBox1->hide();
  suiButton1 = Button("suiButton1", "增加污染源", page, 8, 388, 120);
  suiButton2 = Button("suiButton2", "删除污染源", page, 136, 388, 120);

  // The four type boxes lie on top of one another once the form is shown.
  const int bw = 392, bh = 300;
  // This box and the three after it get the same rectangle, and nothing in this method hides any
  // of them; choosing the one to be seen is left to later code.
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
  // Qt makes auto-exclusive radio buttons exclude one another within one parent, so each set of
  // choices needs a box of its own.
  auto* angleBox = Box("AngleSearchBox", "角度搜索方式", RzGroupBox4, 12, 122, 368, 50);
  RzRadioButton1 = new RadioButton("RzRadioButton1", "自动", angleBox);
  RzRadioButton1->setGeometry(20, 20, 100, 22);
  RzRadioButton2 = new RadioButton("RzRadioButton2", "特殊角度", angleBox);
  RzRadioButton2->setGeometry(140, 20, 120, 22);
  // The row starts at 188 because the radio box above it ends at 122 + 50 = 172.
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

  // Steps of 158 with the default width of 150 leave gaps of 8 between the three buttons. The
  // pollutant page uses the same positions, so its buttons stay in place when the user changes the
  // page.
  suiButton11 = Button("suiButton11", "刷新计算结果", page, 306, 428);
  suiButton14 = Button("suiButton14", "计算大气环境防护距离", page, 464, 428);
  suiButton19 = Button("suiButton19", "计算卫生环境防护距离", page, 622, 428);
}

void MainForm::BuildPollutantPage(QWidget* page) {
  auto* rateBox = Box("RateTableBox", "", page, 8, 4, 770, 410);
  RateUnitLabel = new QLabel("污染物排放速率表    单位：  ", rateBox);
  RateUnitLabel->setGeometry(10, 8, 200, 24);
  ComboBox9 = new ComboBox("ComboBox9", {"g/s", "kg/h", "t/a"}, true, rateBox);
  ComboBox9->setGeometry(212, 8, 100, 24);
  ComboBox9->SetText("g/s");
  // Four rows fit the single source of a new form: the rate rows run from 3 to SourceCount + 2,
  // which is just row 3 when SourceCount is 1, and rows count from 0.
  StringGrid2 = new StringGrid("StringGrid2", 2, 4, rateBox);
  StringGrid2->setGeometry(10, 40, 750, 320);
  StringGrid2->setColumnWidth(0, 170);
  ComboBox2 = new ComboBox("ComboBox2", {}, true, StringGrid2->viewport());
  // The names come from StandardPresets, so an entry added to that table appears in this list
  // without a change here, in the table's order.
  for (const auto& p : StandardPresets) ComboBox2->addItem(p.Name);
  ComboBox2->hide();
  suiButton3 = Button("suiButton3", "增加污染物", rateBox, 10, 370, 120);
  suiButton4 = Button("suiButton4", "删除污染物", rateBox, 138, 370, 120);

  suiButton12 = Button("suiButton12", "刷新计算结果", page, 306, 428);
  suiButton15 = Button("suiButton15", "计算大气环境防护距离", page, 464, 428);
  suiButton20 = Button("suiButton20", "计算卫生环境防护距离", page, 622, 428);
}

void MainForm::BuildParameterPage(QWidget* page) {
  RzGroupBox8 = Box("RzGroupBox8", "自动距离（仅用于简单地形）", page, 8, 4, 376, 176);
  StringGrid3 = new StringGrid("StringGrid3", 4, 2, RzGroupBox8);
  StringGrid3->setGeometry(8, 22, 294, 146);
  StringGrid3->setColumnWidth(0, 40);
  for (int c = 1; c <= 3; ++c) StringGrid3->setColumnWidth(c, 80);
  suiButton5 = Button("suiButton5", "增加", RzGroupBox8, 310, 30, 58);
  suiButton6 = Button("suiButton6", "删除", RzGroupBox8, 310, 66, 58);

  RzGroupBox9 = Box("RzGroupBox9", "离散距离（用于简单地形和复杂地形）", page, 8, 184, 376, 176);
  StringGrid4 = new StringGrid("StringGrid4", 3, 2, RzGroupBox9);
  StringGrid4->setGeometry(8, 22, 294, 146);
  StringGrid4->setColumnWidth(0, 40);
  suiButton7 = Button("suiButton7", "增加", RzGroupBox9, 310, 30, 58);
  suiButton8 = Button("suiButton8", "删除", RzGroupBox9, 310, 66, 58);

  RzCheckGroup1 = new CheckGroup("RzCheckGroup1", "距离选项", {"不计算自动距离", "不计算离散距离"}, page);
  RzCheckGroup1->setGeometry(8, 364, 376, 68);
  // Both calls need CheckGroup to have made its own layout, since layout() is null without one.
  // The tight margins and spacing help the two check boxes fit into a height of 68.
  RzCheckGroup1->layout()->setContentsMargins(10, 4, 10, 4);
  RzCheckGroup1->layout()->setSpacing(2);

  RzGroupBox10 = Box("RzGroupBox10", "环境参数", page, 392, 4, 386, 420);
  auto* locationBox = Box("LocationBox", "", RzGroupBox10, 12, 18, 362, 34);
  RzRadioButton3 = new RadioButton("RzRadioButton3", "农村", locationBox);
  RzRadioButton3->setGeometry(60, 6, 90, 22);
  RzRadioButton4 = new RadioButton("RzRadioButton4", "城市", locationBox);
  RzRadioButton4->setGeometry(200, 6, 90, 22);
  // The rows of this box follow at steps of 26, from 58 to 344. A row put in between means moving
  // every later one, because no layout does it.
  RzEdit2 = LabelledEdit("RzEdit2", "环境气温(℃)：", RzGroupBox10, 58, 150, 190);
  RzEdit12 = LabelledEdit("RzEdit12", "预测点离地高度(m)：", RzGroupBox10, 84, 150, 190);
  RzEdit30 = LabelledEdit("RzEdit30", "近五年平均风速(m/s)：", RzGroupBox10, 110, 150, 190);
  RzComboBox1 = LabelledCombo("RzComboBox1", "下洗算法：", {"不计算下洗", "计算下洗"}, RzGroupBox10, 136);
  RzEdit27 = LabelledEdit("RzEdit27", "建筑物高度(m)：", RzGroupBox10, 162, 150, 190);
  RzEdit28 = LabelledEdit("RzEdit28", "建筑物最近距离(m)：", RzGroupBox10, 188, 150, 190);
  RzEdit29 = LabelledEdit("RzEdit29", "建筑物最远距离(m)：", RzGroupBox10, 214, 150, 190);
  RzComboBox3 = LabelledCombo("RzComboBox3", "气象筛分法：", {"自动筛选", "指定稳定度", "指定稳定度和风速"},
                              RzGroupBox10, 240);
  RzComboBox4 = LabelledCombo("RzComboBox4", "指定稳定度：",
                              {"A - 强不稳定", "B - 不稳定", "C - 弱不稳定", "D - 中性", "E - 较稳定", "F - 稳定"},
                              RzGroupBox10, 266);
  RzEdit23 = LabelledEdit("RzEdit23", "10m高处风速(m/s)：", RzGroupBox10, 292, 150, 190);
  RzEdit6 = LabelledEdit("RzEdit6", "测风高度(m)：", RzGroupBox10, 318, 150, 190);
  RzComboBox2 = LabelledCombo("RzComboBox2", "混合层算法：", {"法规算法", "非法规Kalmo2算法"}, RzGroupBox10, 344);

  // The settings that a new project leaves alone start with these values.
  RzComboBox3->SetItemIndex(-1);
  // With index -1 no item is chosen, and the placeholder merely shows the first item's caption.
  // Code that reads the index must therefore expect -1 as well as 0 until a choice is made.
  RzComboBox3->setPlaceholderText("自动筛选");
  RzComboBox4->SetItemIndex(0);
  RzEdit23->SetText("2");
  RzEdit6->SetText("10");
  RzComboBox2->SetItemIndex(0);
  // The stability class and the wind speed belong to the screening choices that fix them. None of
  // those is chosen yet, so both controls start disabled although they already hold values.
  RzComboBox4->setEnabled(false);
  RzEdit23->setEnabled(false);
  RzEdit6->setEnabled(false);     // never enabled
  RzComboBox2->setEnabled(false);  // never enabled

  suiButton16 = Button("suiButton16", "计算大气环境防护距离", page, 306, 432);
  suiButton17 = Button("suiButton17", "刷新计算结果", page, 148, 432);
  suiButton21 = Button("suiButton21", "计算卫生环境防护距离", page, 464, 432);
}

void MainForm::BuildResultPage(QWidget* page) {
  ResultPage = page;
  // The form watches the page's events through eventFilter, so the page can stay a plain widget
  // and still have its contents realigned when its size changes.
  page->installEventFilter(this);
  suiButton9 = Button("suiButton9", "刷新计算结果", page, 8, 6);
  suiButton13 = Button("suiButton13", "计算大气环境防护距离", page, 166, 6);
  suiButton18 = Button("suiButton18", "计算卫生环境防护距离", page, 324, 6);

  RzPageControl1 = new PageControl("RzPageControl1", page);
  // The top of 40 is provisional: AlignResultPages moves the control to the bottom of the page and
  // keeps its height of 410.
  RzPageControl1->setGeometry(0, 40, 784, 410);

  QWidget* analysis = RzPageControl1->AddPage("TabSheet5", "结果分析");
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
  // Read-only stops the user's typing but not the program, which can still set the text.
  RzMemo1->setReadOnly(true);

  QWidget* statistics = RzPageControl1->AddPage("TabSheet6", "数据统计");
  RzGroupBox14 = Box("RzGroupBox14", "计算数据统计", statistics, 4, 4, 754, 360);
  StringGrid6 = new StringGrid("StringGrid6", 5, 3, RzGroupBox14, 2, 1);
  StringGrid6->setGeometry(8, 22, 727, 330);

  QWidget* chart = RzPageControl1->AddPage("TabSheet7", "图形结果");
  ScrollBox1 = new QScrollArea(chart);
  ScrollBox1->setObjectName("ScrollBox1");
  ScrollBox1->setGeometry(4, 4, 634, 380);
  // It is made without a parent because setWidget below hands it to the scroll area, which then
  // owns it. Neither it nor pb gets a size here, and the scroll area does not stretch its widget
  // by default.
  auto* chartRange = new QWidget();
  chartRange->setObjectName("ChartRange");
  pb = new QWidget(chartRange);
  pb->setObjectName("pb");
  // A plain child widget does not paint its palette's background by itself, so without this the
  // white set in the next line would not be seen.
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

  QWidget* report = RzPageControl1->AddPage("TabSheet8", "输出文件");
  RzGroupBox15 = Box("RzGroupBox15", "输出文件", report, 4, 4, 584, 360);
  RzMemo2 = new Memo("RzMemo2", RzGroupBox15);
  RzMemo2->setGeometry(8, 22, 569, 330);
  RzMemo2->setReadOnly(true);
  // Long lines keep their shape and are reached by scrolling sideways; wrapping would break up
  // text that is aligned in columns.
  RzMemo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  ComboBox5 = new ComboBox("ComboBox5", {}, false, report);
  ComboBox5->setGeometry(596, 26, 180, 24);
  ComboBox6 = new ComboBox("ComboBox6", {}, false, report);
  ComboBox6->setGeometry(596, 80, 180, 24);

  QWidget* protection = RzPageControl1->AddPage("TabSheet9", "大气环境防护距离");
  RzGroupBox17 = Box("RzGroupBox17", "大气环境防护距离计算结果", protection, 4, 4, 584, 360);
  StringGrid7 = new StringGrid("StringGrid7", 2, 2, RzGroupBox17);
  StringGrid7->setGeometry(8, 22, 557, 330);
  RzMemo3 = new Memo("RzMemo3", protection);
  RzMemo3->setGeometry(596, 4, 180, 80);
  RzMemo3->setReadOnly(true);
  RzMemo4 = new Memo("RzMemo4", protection);
  RzMemo4->setGeometry(596, 90, 180, 290);
  RzMemo4->setReadOnly(true);
  // These lines are only shown to the user and set no option of a run. They are broken by hand to
  // suit the narrow memo, and the tab stands as a blank line between the two parts.
  RzMemo4->SetLines({"1、计算选项： ", "城市选项。", "测风高度=10m。", "气象筛选=自动筛选，", "考虑所有气象组合。",
                     "\t", "2、计算点", "为离源中心10m到5000m，", "在100m内间隔采用10m，", "100m以上采用50m。计算",
                     "点相对源基底高均为0。", "如果上述计算点都未超", "标，但最大落地浓度点", "超标，则防护距离取超",
                     "标点外延的邻近计算点。"});

  QWidget* health = RzPageControl1->AddPage("TabSheet10", "卫生防护距离");
  RzRadioGroup3 = new RadioGroup(
      "RzRadioGroup3", "工业企业大气污染源构成",
      {"Ⅰ类: 与无组织排放源共存的排放同种有害气体的排气筒的排放量, 大于标准规定的允许排放量的三分之一者",
       "Ⅱ类: 与无组织排放源共存的排放同种有害气体的排气筒的排放量, 小于标准规定的允许排放量的三分之一, "
       "或无排气筒, 但按急性反应确定者 ",
       "Ⅲ类: 无排放同种有害物质的排气筒与无组织排放源共存, 且无组织排放的有害物质的容许浓度是按慢性反应指标确定者"},
      health);
  RzRadioGroup3->setGeometry(4, 4, 772, 130);
  // The index follows the order of the captions above and counts from 0, so 2 starts the group on
  // its last choice, class Ⅲ. Reordering the captions would change what each index means.
  RzRadioGroup3->SetItemIndex(2);
  RzGroupBox20 = Box("RzGroupBox20", "卫生防护距离计算结果描述", health, 4, 138, 772, 241);
  StringGrid8 = new StringGrid("StringGrid8", 10, 2, RzGroupBox20);
  StringGrid8->setGeometry(8, 22, 756, 210);

  // The bar belongs to the result page and is not the main window's own status bar, so the window
  // does not place it; AlignResultPages has to.
  RzStatusBar1 = new QStatusBar(page);
  RzStatusBar1->setObjectName("RzStatusBar1");
  RzStatusBar1->setSizeGripEnabled(false);
  RzProgressBar1 = new QProgressBar(RzStatusBar1);
  RzProgressBar1->setObjectName("RzProgressBar1");
  RzProgressBar1->setRange(0, 100);
  RzProgressBar1->setValue(0);
  // The stretch factor of 1 lets the progress bar take up the free width of the status bar.
  RzStatusBar1->addPermanentWidget(RzProgressBar1, 1);
  // The explicit hide keeps the bar from appearing together with its page; it takes a show call of
  // its own to bring it up.
  RzStatusBar1->hide();
  RzStatusBar1->installEventFilter(this);
}

void MainForm::BuildMenu() {
  // The two menus have no member pointers, so their object names are the way to find them later.
  // The actions are created and named here but not yet connected to anything.
  QMenu* file = menuBar()->addMenu("文件");
  file->setObjectName("N1");
  auto add = [this](QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
  };
  N8 = add(file, "N8", "新建");
  N7 = add(file, "N7", "打开");
  file->addSeparator();
  N3 = add(file, "N3", "保存");
  N9 = add(file, "N9", "另存为");
  file->addSeparator();
  N4 = add(file, "N4", "退出");
  QMenu* help = menuBar()->addMenu("帮助");
  help->setObjectName("N2");
  N5 = add(help, "N5", "帮助");
  tvmd1 = add(help, "tvmd1", "关联'.tvmd'文件");
  tvmd2 = add(help, "tvmd2", "取消'.tvmd'文件关联");
  N6 = add(help, "N6", "关于");
}

// The result page control lies along the bottom of its page, above the
// status bar while that is shown.
void MainForm::AlignResultPages() {
  // isVisible is also false while the page itself is not on screen, so the bar then counts as
  // having no height. The page's next Show event has the position worked out again.
  const int statusHeight = RzStatusBar1->isVisible() ? RzStatusBar1->sizeHint().height() : 0;
  const int bottom = ResultPage->height() - statusHeight;
  // Only the position changes. On a page 500 high the control's top lies at 500 - 410 = 90 without
  // the bar, and at 68 with a bar 22 high. On a page lower than 410 the top becomes negative.
  RzPageControl1->move(0, bottom - RzPageControl1->height());
  RzStatusBar1->setGeometry(0, ResultPage->height() - statusHeight, ResultPage->width(), statusHeight);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  // When these events arrive, the widget already has its new size and visibility, so
  // AlignResultPages can read both directly.
  const bool pageSized = watched == ResultPage && (event->type() == QEvent::Resize || event->type() == QEvent::Show);
  // Resize events of the bar are left out on purpose: AlignResultPages sets the bar's geometry
  // itself, and answering that would call it again from within its own work.
  const bool statusShown = watched == RzStatusBar1 && (event->type() == QEvent::Show || event->type() == QEvent::Hide);
  if (pageSized || statusShown) AlignResultPages();
  // The events are only observed: the base class decides whether one is stopped, so the page and
  // the bar still handle theirs.
  return QMainWindow::eventFilter(watched, event);
}

void MainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // FormShow runs once in the form's life. Spontaneous events come from the window system, for
  // instance when a minimised window is restored, and do not count. The flag is set before the
  // call, so a second show event that arrives while FormShow is still at work cannot start it
  // again.
  if (!shown_ && !event->spontaneous()) {
    shown_ = true;
    FormShow();
  }
}

// This runs for each resize event, including the one delivered before the first show, so
// FormResize must not depend on anything that FormShow sets up.
void MainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

}  // namespace fe::ui
