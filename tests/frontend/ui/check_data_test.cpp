// The check of the project on the real form: every message, the page and
// cell it turns to, and the control that gets the focus.
#include <functional>

#include "form_fixture.h"

namespace fe::testing {
namespace {

using ui::MainForm;

void AddPollutant(MainForm& f, const char* name, const char* standard) {
  f.suiButton3Click();
  const int c = f.StringGrid2->ColCount() - 1;
  f.StringGrid2->SetCell(c, 1, name);
  f.StringGrid2->SetCell(c, 2, standard);
}

void MetMode(MainForm& f, int mode, int stability, const char* wind) {
  f.RzComboBox3->SetItemIndex(mode);
  f.RzComboBox3Change();
  f.RzComboBox4->SetItemIndex(stability);
  f.RzEdit23->SetText(wind);
}

struct Case {
  const char* what;
  std::function<void(MainForm&)> change;
  std::string message;
  int page;           // -1: the page stays
  const char* focus;  // "": no control is named for the focus
  const char* grid = "";
  int col = -1, row = -1;
  const char* unfocusable = "";  // named, but disabled: it must not get the focus
};

std::vector<Case> Cases() {
  return {
      {"no source rows", [](MainForm& f) { f.StringGrid1->SetRowCount(1); }, "污染源个数无效！", -1,
          ""},
      {"no pollutant columns", [](MainForm& f) { f.StringGrid2->SetColCount(1); },
          "污染物个数无效！", -1, ""},
      {"blank source name", [](MainForm& f) { f.Sources[1].Name = "   "; }, "污染源名称不能为空！",
          0, "StringGrid1"},
      {"blank pollutant name", [](MainForm& f) { f.StringGrid2->SetCell(1, 1, "  "); },
          "污染物名称不能为空！", 1, "StringGrid2"},
      {"equal source names",
          [](MainForm& f) {
            f.suiButton1Click();
            f.StringGrid2->SetCell(1, 4, "1");
            f.Sources[2].Name = "污染源1 ";
          },
          "污染源名称重复！", 0, "StringGrid1"},
      {"point boundary", [](MainForm& f) { f.RzEdit24->SetText("25001"); }, "与厂界的距离无效！", 0,
          "RzEdit24", "StringGrid1", 1, 1},
      {"point height cleared", [](MainForm& f) { f.RzEdit3->SetText(""); }, "点源高度无效！", 0,
          "RzEdit3", "StringGrid1", 1, 1},
      // Beyond the 32-bit range the model would not take it: no number.
      {"point height beyond 32 bits", [](MainForm& f) { f.RzEdit3->SetText("3.5e38"); },
          "点源高度无效！", 0, "RzEdit3", "StringGrid1", 1, 1},
      {"point diameter", [](MainForm& f) { f.RzEdit10->SetText("0"); }, "排气筒出口内径无效！", 0,
          "RzEdit10", "StringGrid1", 1, 1},
      {"point velocity", [](MainForm& f) { f.RzEdit4->SetText("0"); }, "烟气排放速率无效！", 0,
          "RzEdit4", "StringGrid1", 1, 1},
      {"point gas temperature", [](MainForm& f) { f.RzEdit5->SetText("-101"); }, "烟气温度无效！",
          0, "RzEdit5", "StringGrid1", 1, 1},
      {"area boundary",
          [](MainForm& f) {
            SetSourceType(f, 1, "面源");
            f.RzEdit26->SetText("-1");
          },
          "与厂界的距离无效！", 0, "RzEdit26", "StringGrid1", 1, 1},
      {"area height",
          [](MainForm& f) {
            SetSourceType(f, 1, "面源");
            f.RzEdit7->SetText("-1");
          },
          "面源高度无效！", 0, "RzEdit7", "StringGrid1", 1, 1},
      {"area length",
          [](MainForm& f) {
            SetSourceType(f, 1, "面源");
            f.RzEdit8->SetText("-5");
          },
          "面源长度无效！", 0, "RzEdit8", "StringGrid1", 1, 1},
      {"area width",
          [](MainForm& f) {
            SetSourceType(f, 1, "面源");
            f.RzEdit9->SetText("0");
          },
          "面源宽度无效！", 0, "RzEdit9", "StringGrid1", 1, 1},
      {"area ratio",
          [](MainForm& f) {
            SetSourceType(f, 1, "面源");
            f.RzEdit8->SetText("10");
            f.RzEdit9->SetText("101");
          },
          "面源长度与宽度比不得大于10！", 0, "RzEdit8", "StringGrid1", 1, 1},
      {"special angle",
          [](MainForm& f) {
            SetSourceType(f, 1, "面源");
            f.RzRadioButton2->SetChecked(true);
            f.RzEdit11->SetText("360.5");
          },
          "面源角度无效！", 0, "RzEdit11", "StringGrid1", 1, 1},
      // The angle edit is disabled while "自动" is chosen: no focus, the message still comes.
      {"angle while automatic",
          [](MainForm& f) {
            SetSourceType(f, 1, "面源");
            f.RzEdit11->SetText("-1");
          },
          "面源角度无效！", 0, "", "StringGrid1", 1, 1, "RzEdit11"},
      {"volume boundary",
          [](MainForm& f) {
            SetSourceType(f, 1, "体源");
            f.RzEdit25->SetText("abc");
          },
          "与厂界的距离无效！", 0, "RzEdit25", "StringGrid1", 1, 1},
      {"volume height",
          [](MainForm& f) {
            SetSourceType(f, 1, "体源");
            f.RzEdit13->SetText("-1");
          },
          "体源高度无效！", 0, "RzEdit13", "StringGrid1", 1, 1},
      {"volume sigma y",
          [](MainForm& f) {
            SetSourceType(f, 1, "体源");
            f.RzEdit14->SetText("-1");
          },
          "初始横向扩散参数σy0无效！", 0, "RzEdit14", "StringGrid1", 1, 1},
      {"volume sigma z",
          [](MainForm& f) {
            SetSourceType(f, 1, "体源");
            f.RzEdit15->SetText("-1");
          },
          " 初始垂直扩散参数σz0无效！", 0, "RzEdit15", "StringGrid1", 1, 1},
      {"flare boundary of the second source",
          [](MainForm& f) {
            f.suiButton1Click();
            f.StringGrid2->SetCell(1, 4, "1");
            SetSourceType(f, 2, "火炬源");
            f.RzEdit22->SetText("-1");
            f.StringGrid1->SetCurrentCell(1, 1);
          },
          "与厂界的距离无效！", 0, "RzEdit22", "StringGrid1", 1, 2},
      {"flare height",
          [](MainForm& f) {
            SetSourceType(f, 1, "火炬源");
            f.RzEdit17->SetText("-1");
          },
          "火炬源高度无效！", 0, "RzEdit17", "StringGrid1", 1, 1},
      {"flare heat release",
          [](MainForm& f) {
            SetSourceType(f, 1, "火炬源");
            f.RzEdit18->SetText("-1");
          },
          "热释放率度无效！", 0, "RzEdit18", "StringGrid1", 1, 1},
      {"unknown type", [](MainForm& f) { SetSourceType(f, 1, "面"); }, "污染源类型无效！", 0,
          "StringGrid1", "StringGrid1", 2, 1},
      {"equal pollutant names", [](MainForm& f) { AddPollutant(f, " SO2", "1"); },
          "污染物名称重复！", 1, "StringGrid2"},
      {"standard zero", [](MainForm& f) { f.StringGrid2->SetCell(1, 2, "0"); }, "污染物标准无效！",
          1, "StringGrid2", "StringGrid2", 1, 2},
      {"negative rate", [](MainForm& f) { f.StringGrid2->SetCell(1, 3, "-1"); },
          "污染物排放速率无效！", 1, "StringGrid2", "StringGrid2", 1, 3},
      {"rate beyond 32 bits", [](MainForm& f) { f.StringGrid2->SetCell(1, 3, "1D39"); },
          "污染物排放速率无效！", 1, "StringGrid2", "StringGrid2", 1, 3},
      {"rate of blanks", [](MainForm& f) { f.StringGrid2->SetCell(1, 3, "  "); },
          "污染物排放速率无效！", 1, "StringGrid2", "StringGrid2", 1, 3},
      {"source without rates", [](MainForm& f) { f.StringGrid2->SetCell(1, 3, ""); },
          "单个污染源的污染物排放速率不能全部为空！", 1, "StringGrid2", "StringGrid2", 1, 3},
      {"pollutant without rates", [](MainForm& f) { AddPollutant(f, "NO2", "0.24"); },
          "污染物排放速率不能全部为空！", 1, "StringGrid2", "StringGrid2", 2, 3},
      {"ambient temperature", [](MainForm& f) { f.RzEdit2->SetText("71"); }, "环境气温无效！", 2,
          "RzEdit2"},
      {"receptor height", [](MainForm& f) { f.RzEdit12->SetText("-0.5"); }, "预测点离地高度无效！",
          2, "RzEdit12"},
      // Building edits are checked also without downwash; disabled, they keep no focus.
      {"building height", [](MainForm& f) { f.RzEdit27->SetText("0"); }, "建筑物高度不可小于1m！",
          2, "", "", -1, -1, "RzEdit27"},
      {"building height with downwash",
          [](MainForm& f) {
            f.RzComboBox1->SetItemIndex(1);
            f.RzComboBox1Change();
            f.RzEdit27->SetText("0");
          },
          "建筑物高度不可小于1m！", 2, "RzEdit27"},
      {"building minimum", [](MainForm& f) { f.RzEdit28->SetText("0.5"); },
          "建筑物最近距离不可小于1m！", 2, "", "", -1, -1, "RzEdit28"},
      {"building maximum", [](MainForm& f) { f.RzEdit29->SetText("x"); },
          "建筑物最远距离不可小于1m！", 2, "", "", -1, -1, "RzEdit29"},
      {"mean wind", [](MainForm& f) { f.RzEdit30->SetText("0"); }, "平均风速不可小于0，大于20m/s！",
          2, "RzEdit30"},
      {"anemometer with no method chosen", [](MainForm& f) { f.RzEdit6->SetText("abc"); },
          "测风高度无效！", 2, ""},
      {"10 m wind", [](MainForm& f) { MetMode(f, 2, 0, "0.5"); }, "10m高处风速不应小于1m/s！！", 2,
          ""},
      {"class A", [](MainForm& f) { MetMode(f, 2, 0, "3.5"); }, "A稳定度下，风速应小于等于3m/s！",
          2, ""},
      {"class B", [](MainForm& f) { MetMode(f, 2, 1, "6"); }, "B稳定度下，风速应小于等于5m/s！", 2,
          ""},
      {"class C", [](MainForm& f) { MetMode(f, 2, 2, "11"); }, "C稳定度下，风速应小于等于10m/s！",
          2, ""},
      {"class D", [](MainForm& f) { MetMode(f, 2, 3, "21"); }, "D稳定度下，风速应小于等于20m/s！",
          2, ""},
      {"class E", [](MainForm& f) { MetMode(f, 2, 4, "5.5"); }, "E稳定度下，风速应小于等于5m/s！",
          2, ""},
      {"class F", [](MainForm& f) { MetMode(f, 2, 5, "4.1"); }, "F稳定度下，风速应小于等于4m/s！",
          2, ""},
      {"relative height", [](MainForm& f) { f.StringGrid3->SetCell(1, 1, "-1"); }, "相对高度无效！",
          2, "StringGrid3", "StringGrid3", 1, 1},
      {"minimum distance", [](MainForm& f) { f.StringGrid3->SetCell(2, 1, ""); }, "最小距离无效！",
          2, "StringGrid3", "StringGrid3", 2, 1},
      {"maximum distance", [](MainForm& f) { f.StringGrid3->SetCell(3, 1, "9.99"); },
          "最大距离无效！", 2, "StringGrid3", "StringGrid3", 3, 1},
      {"minimum above maximum", [](MainForm& f) { f.StringGrid3->SetCell(2, 1, "30000"); },
          "最小距离大于最大距离！", 2, "StringGrid3", "StringGrid3", 2, 1},
      {"heights fall",
          [](MainForm& f) {
            f.StringGrid3->SetCell(1, 1, "5");
            f.suiButton5Click();
            f.StringGrid3->SetCell(2, 2, "25000");
            f.StringGrid3->SetCell(3, 2, "30000");
          },
          "相对高度只能逐渐增大！", 2, "StringGrid3", "StringGrid3", 1, 2},
      {"ranges overlap",
          [](MainForm& f) {
            f.suiButton5Click();
            f.StringGrid3->SetCell(2, 2, "24999");
            f.StringGrid3->SetCell(3, 2, "30000");
          },
          "距离范围不可重复！", 2, "StringGrid3", "StringGrid3", 2, 2},
      {"discrete height", [](MainForm& f) { f.StringGrid4->SetCell(1, 1, "-1"); },
          "离散距离相对高度无效！", 2, "StringGrid4", "StringGrid4", 1, 1},
      {"discrete distance",
          [](MainForm& f) {
            f.suiButton7Click();
            f.StringGrid4->SetCell(2, 2, "100001");
          },
          "离散距离距离无效！", 2, "StringGrid4", "StringGrid4", 2, 2},
  };
}

using CheckData = FormTest;

TEST_F(CheckData, TheNewProjectPassesAndFillsOneElementOfEachTable) {
  MainForm& f = Start();
  f.AutoDistances[2].MaxDistance = 1234;
  EXPECT_TRUE(f.CheckData());
  EXPECT_TRUE(dialogs.History.empty());
  EXPECT_EQ(f.AutoDistances[1].MinDistance, 10);
  EXPECT_EQ(f.AutoDistances[1].MaxDistance, 25000);
  EXPECT_EQ(f.AutoDistances[2].MaxDistance, 1234) << "rows beyond the grid are left";
  EXPECT_EQ(f.DiscreteDistances[1].Distance, 100);
}

TEST_F(CheckData, EachBrokenCheckShowsItsMessageOnceAtItsPlace) {
  for (const auto& c : Cases()) {
    MainForm& f = Start();
    c.change(f);
    f.MainPageControl1->SetActivePageIndex(3);
    f.suiButton9->setFocus();
    QApplication::processEvents();
    dialogs.Clear();
    // What the user sees when the message comes.
    int pageAtMessage = -2;
    QWidget* focusAtMessage = nullptr;
    dialogs.OnShown = [&](const ScriptedDialogs::Shown&) {
      pageAtMessage = f.MainPageControl1->ActivePageIndex();
      focusAtMessage = QApplication::focusWidget();
    };
    EXPECT_FALSE(f.CheckData()) << c.what;
    dialogs.OnShown = nullptr;
    EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{c.message}) << c.what;
    if (!dialogs.History.empty()) {
      EXPECT_EQ(dialogs.History[0].Caption, "Tolvan3Model");
    }
    EXPECT_EQ(pageAtMessage, c.page < 0 ? 3 : c.page) << c.what;
    const std::string focusName = focusAtMessage ? ui::S(focusAtMessage->objectName()) : "nothing";
    if (*c.focus) {
      EXPECT_EQ(focusName, c.focus) << c.what;
    } else if (c.page < 0 || c.page == 3) {
      EXPECT_EQ(focusAtMessage, f.suiButton9) << c.what << ": focus moved to " << focusName;
    }
    if (*c.unfocusable) {
      EXPECT_NE(focusName, c.unfocusable) << c.what;
    }
    if (*c.grid) {
      auto* grid = f.findChild<ui::StringGrid*>(c.grid);
      EXPECT_EQ(grid->Col(), c.col) << c.what;
      EXPECT_EQ(grid->Row(), c.row) << c.what;
    }
  }
}

TEST_F(CheckData, AFailedSourceCheckShowsThatSourcesBox) {
  MainForm& f = Start();
  f.suiButton1Click();
  f.StringGrid2->SetCell(1, 4, "2");
  SetSourceType(f, 2, "体源");
  f.RzEdit13->SetText("-3");
  f.StringGrid1->SetCurrentCell(1, 1);
  EXPECT_TRUE(f.RzGroupBox3->isVisible());
  EXPECT_FALSE(f.CheckData());
  EXPECT_EQ(dialogs.MessageTexts(), std::vector<std::string>{"体源高度无效！"});
  EXPECT_EQ(f.StringGrid1->Row(), 2);
  EXPECT_TRUE(f.RzGroupBox5->isVisible());
  EXPECT_FALSE(f.RzGroupBox3->isVisible());
  EXPECT_EQ(f.RzEdit13->Text(), "-3");
}

TEST_F(CheckData, TrimsNamesAndPassesWhatTheBoundsAllow) {
  MainForm& f = Start();
  f.Sources[1].Name = "  烟囱1 ";
  f.StringGrid2->SetCell(1, 1, " SO2 ");
  f.StringGrid2->SetCell(1, 3, "0");  // a rate of 0 counts as given
  f.RzCheckGroup1->SetChecked(0, true);
  f.StringGrid3->SetCell(2, 1, "");   // skipped table: not read
  f.StringGrid4->SetCell(2, 1, "0");  // discrete distance 0 passes
  MetMode(f, 2, 4, "5");
  EXPECT_TRUE(f.CheckData()) << (dialogs.History.empty() ? "" : dialogs.History[0].Text);
  EXPECT_EQ(f.Sources[1].Name, "烟囱1");
  EXPECT_EQ(f.StringGrid1->Cell(1, 1), "污染源1") << "the list keeps its text";
  EXPECT_EQ(f.StringGrid2->Cell(1, 1), "SO2") << "trimmed back into the grid";
  MetMode(f, 0, 0, "");
  f.RzEdit6->SetText("abc");
  EXPECT_TRUE(f.CheckData()) << "with 自动筛选 the anemometer height is not checked";
}

TEST_F(CheckData, FieldsTypedWithTheModelsDExponentPass) {
  MainForm& f = Start();
  f.RzEdit3->SetText("4.5D1");
  f.RzEdit10->SetText("1.2d0");
  f.StringGrid2->SetCell(1, 2, "5D-1");
  f.StringGrid2->SetCell(1, 3, "2.5d+1");
  f.RzEdit12->SetText("15D-1");
  f.StringGrid3->SetCell(3, 1, "2D4");
  f.StringGrid4->SetCell(2, 1, "1.D2");
  MetMode(f, 2, 3, "2.5D0");
  EXPECT_TRUE(f.CheckData()) << (dialogs.History.empty() ? "" : dialogs.History[0].Text);
  EXPECT_EQ(f.Sources[1].StackHeight, 45);
  EXPECT_EQ(f.Sources[1].StackDiameter, 1.2);
  EXPECT_EQ(f.AutoDistances[1].MaxDistance, 20000);
  EXPECT_EQ(f.DiscreteDistances[1].Distance, 100);
}

}  // namespace
}  // namespace fe::testing
