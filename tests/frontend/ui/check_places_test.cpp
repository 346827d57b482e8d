// Where the form shows a failed check: every check of the core broken in
// turn, and the page, grid cell and control the form maps its field to. The
// form's own check on the real controls is in check_data_test.cpp.
#include <functional>
#include <gtest/gtest.h>

#include "main_form.h"
#include "project/check_fixture.h"
#include "text/number.h"

namespace fe::testing {
namespace {

using ui::MainForm;

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct Case {
  const char* what;
  std::function<void(Project&)> change;
  std::string message;
  int page;
  std::string focus;
  std::string grid = "";
  int column = -1, row = -1;
};

// Every check broken in turn, in the order they run.
const std::vector<Case>& Cases() {
  // clang-format off
  static const std::vector<Case> cases = {
      {"no source rows", [](Project& p) { p.In.SourceRows = 0; }, "污染源个数无效！", -1, ""},
      {"no pollutant columns", [](Project& p) { p.In.PollutantNames.clear(); }, "污染物个数无效！", -1, ""},
      {"blank source name", [](Project& p) { p.Sources[2].Name = "  "; }, "污染源名称不能为空！", 0, "StringGrid1"},
      {"blank pollutant name", [](Project& p) { p.In.PollutantNames[1] = " "; }, "污染物名称不能为空！", 1, "StringGrid2"},
      {"line break inside a source name", [](Project& p) { p.Sources[2].Name = "ab\ncd"; },
       "污染源名称不能含有换行符、制表符等控制字符！", 0, "StringGrid1", "StringGrid1", 1, 2},
      {"tab inside a source name", [](Project& p) { p.Sources[1].Name = "a\tb"; },
       "污染源名称不能含有换行符、制表符等控制字符！", 0, "StringGrid1", "StringGrid1", 1, 1},
      {"C1 control inside a source name", [](Project& p) { p.Sources[1].Name = "a\xC2\x85" "b"; },
       "污染源名称不能含有换行符、制表符等控制字符！", 0, "StringGrid1", "StringGrid1", 1, 1},
      {"carriage return inside a pollutant name", [](Project& p) { p.In.PollutantNames[1] = "N\rO2"; },
       "污染物名称不能含有换行符、制表符等控制字符！", 1, "StringGrid2", "StringGrid2", 2, 1},
      // 248 bytes of UTF-8 (82 characters of 3 bytes and "ab"), "_SO2" and ".out": 256 bytes.
      {"kept copy name of 256 bytes", [](Project& p) { p.Sources[2].Name = Repeat("源", 82) + "ab"; },
       "污染源名称与污染物名称过长，结果副本的文件名不能超过255字节！", 0, "StringGrid1", "StringGrid1", 1, 2},
      {"kept copy name too long by the pollutant's name", [](Project& p) { p.In.PollutantNames[1] = std::string(300, 'x'); },
       "污染源名称与污染物名称过长，结果副本的文件名不能超过255字节！", 1, "StringGrid2", "StringGrid2", 2, 1},
      {"names equal once trimmed", [](Project& p) { p.Sources[1].Name = "A"; p.Sources[2].Name = "A "; },
       "污染源名称重复！", 0, "StringGrid1"},
      {"point boundary", [](Project& p) { p.Sources[2].BoundaryDistance = 25000.5; }, "与厂界的距离无效！", 0,
       "RzEdit24", "StringGrid1", 1, 2},
      {"point height", [](Project& p) { p.Sources[1].StackHeight = kNoNumber; }, "点源高度无效！", 0, "RzEdit3",
       "StringGrid1", 1, 1},
      {"point diameter", [](Project& p) { p.Sources[1].StackDiameter = 0; }, "排气筒出口内径无效！", 0, "RzEdit10",
       "StringGrid1", 1, 1},
      {"point velocity", [](Project& p) { p.Sources[1].ExitVelocity = 0; }, "烟气排放速率无效！", 0, "RzEdit4",
       "StringGrid1", 1, 1},
      {"point gas temperature", [](Project& p) { p.Sources[1].GasTemp = -100.5; }, "烟气温度无效！", 0, "RzEdit5",
       "StringGrid1", 1, 1},
      {"area boundary", [](Project& p) { p.Sources[1].SourceType = "面源"; p.Sources[1].BoundaryDistance = -1; },
       "与厂界的距离无效！", 0, "RzEdit26", "StringGrid1", 1, 1},
      {"area height", [](Project& p) { p.Sources[1].SourceType = "面源"; p.Sources[1].AreaHeight = -1; },
       "面源高度无效！", 0, "RzEdit7", "StringGrid1", 1, 1},
      {"area length", [](Project& p) { p.Sources[1].SourceType = "面源"; p.Sources[1].AreaLength = -5; },
       "面源长度无效！", 0, "RzEdit8", "StringGrid1", 1, 1},
      {"area width", [](Project& p) { p.Sources[1].SourceType = "面源"; p.Sources[1].AreaWidth = 0; },
       "面源宽度无效！", 0, "RzEdit9", "StringGrid1", 1, 1},
      {"area ratio below 0.1",
       [](Project& p) { p.Sources[1].SourceType = "面源"; p.Sources[1].AreaLength = 10; p.Sources[1].AreaWidth = 101; },
       "面源长度与宽度比不得大于10！", 0, "RzEdit8", "StringGrid1", 1, 1},
      {"area ratio above 10",
       [](Project& p) { p.Sources[1].SourceType = "面源"; p.Sources[1].AreaLength = 1011; p.Sources[1].AreaWidth = 101; },
       "面源长度与宽度比不得大于10！", 0, "RzEdit8", "StringGrid1", 1, 1},
      {"area angle", [](Project& p) { p.Sources[1].SourceType = "面源"; p.Sources[1].AreaAngle = 360.5; },
       "面源角度无效！", 0, "RzEdit11", "StringGrid1", 1, 1},
      {"volume boundary", [](Project& p) { p.Sources[1].SourceType = "体源"; p.Sources[1].BoundaryDistance = kNoNumber; },
       "与厂界的距离无效！", 0, "RzEdit25", "StringGrid1", 1, 1},
      {"volume height", [](Project& p) { p.Sources[1].SourceType = "体源"; p.Sources[1].VolumeHeight = -0.1; },
       "体源高度无效！", 0, "RzEdit13", "StringGrid1", 1, 1},
      {"volume sigma y", [](Project& p) { p.Sources[1].SourceType = "体源"; p.Sources[1].SigmaY0 = -1; },
       "初始横向扩散参数σy0无效！", 0, "RzEdit14", "StringGrid1", 1, 1},
      {"volume sigma z", [](Project& p) { p.Sources[1].SourceType = "体源"; p.Sources[1].SigmaZ0 = -1; },
       " 初始垂直扩散参数σz0无效！", 0, "RzEdit15", "StringGrid1", 1, 1},
      {"flare boundary", [](Project& p) { p.Sources[2].SourceType = "火炬源"; p.Sources[2].BoundaryDistance = -1; },
       "与厂界的距离无效！", 0, "RzEdit22", "StringGrid1", 1, 2},
      {"flare height", [](Project& p) { p.Sources[2].SourceType = "火炬源"; p.Sources[2].FlareHeight = -1; },
       "火炬源高度无效！", 0, "RzEdit17", "StringGrid1", 1, 2},
      {"flare heat release", [](Project& p) { p.Sources[2].SourceType = "火炬源"; p.Sources[2].HeatRelease = -1; },
       "热释放率度无效！", 0, "RzEdit18", "StringGrid1", 1, 2},
      {"unknown type", [](Project& p) { p.Sources[2].SourceType = "面"; }, "污染源类型无效！", 0, "StringGrid1",
       "StringGrid1", 2, 2},
      {"pollutant names equal", [](Project& p) { p.In.PollutantNames = {"SO2", " SO2"}; }, "污染物名称重复！", 1,
       "StringGrid2"},
      {"standard zero", [](Project& p) { p.In.Standards[1] = "0"; }, "污染物标准无效！", 1, "StringGrid2",
       "StringGrid2", 2, 2},
      {"rate negative", [](Project& p) { p.In.Rates[1][1] = "-1"; }, "污染物排放速率无效！", 1, "StringGrid2",
       "StringGrid2", 2, 4},
      {"rate of blanks only", [](Project& p) { p.In.Rates[0][1] = "  "; }, "污染物排放速率无效！", 1,
       "StringGrid2", "StringGrid2", 2, 3},
      {"source without any rate", [](Project& p) { p.In.Rates[1][1] = ""; },
       "单个污染源的污染物排放速率不能全部为空！", 1, "StringGrid2", "StringGrid2", -1, 4},
      {"pollutant without any rate", [](Project& p) { p.In.Rates = {{"5", ""}, {"0", ""}}; },
       "污染物排放速率不能全部为空！", 1, "StringGrid2", "StringGrid2", 2, 3},
      {"ambient temperature", [](Project& p) { p.In.Env.AmbientTemp = "70.1"; }, "环境气温无效！", 2, "RzEdit2"},
      {"receptor height", [](Project& p) { p.In.Env.ReceptorHeight = ""; }, "预测点离地高度无效！", 2, "RzEdit12"},
      {"downwash index", [](Project& p) { p.In.Env.Downwash = 2; }, "下洗算法无效！", 2, ""},
      {"building height", [](Project& p) { p.In.Env.BuildingHeight = "0"; }, "建筑物高度不可小于1m！", 2, "RzEdit27"},
      {"building minimum", [](Project& p) { p.In.Env.BuildingMinDim = "0.99"; }, "建筑物最近距离不可小于1m！", 2,
       "RzEdit28"},
      {"building maximum", [](Project& p) { p.In.Env.BuildingMaxDim = "x"; }, "建筑物最远距离不可小于1m！", 2,
       "RzEdit29"},
      {"mean wind zero", [](Project& p) { p.In.Env.MeanWindSpeed5y = "0"; }, "平均风速不可小于0，大于20m/s！", 2,
       "RzEdit30"},
      {"mean wind above 20", [](Project& p) { p.In.Env.MeanWindSpeed5y = "20.01"; }, "平均风速不可小于0，大于20m/s！",
       2, "RzEdit30"},
      {"mixing height index", [](Project& p) { p.In.Env.MixingHeightMethod = -2; }, "混合层算法无效！", 2, ""},
      {"met mode index", [](Project& p) { p.In.Env.MetMode = 3; }, "气象筛分法无效！", 2, ""},
      {"stability index", [](Project& p) { p.In.Env.Stability = 6; }, "指定稳定度法无效！", 2, ""},
      {"anemometer height with no met mode chosen", [](Project& p) { p.In.Env.AnemometerHeight = "abc"; },
       "测风高度无效！", 2, ""},
      {"10 m wind below 1", [](Project& p) { p.In.Env.MetMode = 2; p.In.Env.WindSpeed10m = "0.9"; },
       "10m高处风速不应小于1m/s！！", 2, ""},
      {"class A by default", [](Project& p) { p.In.Env.MetMode = 2; p.In.Env.Stability = -1; p.In.Env.WindSpeed10m = "3.5"; },
       "A稳定度下，风速应小于等于3m/s！", 2, ""},
      {"class B", [](Project& p) { p.In.Env.MetMode = 2; p.In.Env.Stability = 1; p.In.Env.WindSpeed10m = "5.1"; },
       "B稳定度下，风速应小于等于5m/s！", 2, ""},
      {"class C", [](Project& p) { p.In.Env.MetMode = 2; p.In.Env.Stability = 2; p.In.Env.WindSpeed10m = "10.1"; },
       "C稳定度下，风速应小于等于10m/s！", 2, ""},
      {"class D", [](Project& p) { p.In.Env.MetMode = 2; p.In.Env.Stability = 3; p.In.Env.WindSpeed10m = "20.1"; },
       "D稳定度下，风速应小于等于20m/s！", 2, ""},
      {"class E", [](Project& p) { p.In.Env.MetMode = 2; p.In.Env.Stability = 4; p.In.Env.WindSpeed10m = "5.5"; },
       "E稳定度下，风速应小于等于5m/s！", 2, ""},
      {"class F", [](Project& p) { p.In.Env.MetMode = 2; p.In.Env.Stability = 5; p.In.Env.WindSpeed10m = "4.1"; },
       "F稳定度下，风速应小于等于4m/s！", 2, ""},
      {"relative height", [](Project& p) { p.In.AutoRows[0][0] = "-1"; }, "相对高度无效！", 2, "StringGrid3",
       "StringGrid3", 1, 1},
      {"minimum distance", [](Project& p) { p.In.AutoRows[0][1] = "100001"; }, "最小距离无效！", 2, "StringGrid3",
       "StringGrid3", 2, 1},
      {"maximum distance", [](Project& p) { p.In.AutoRows[0] = {"0", "0", "9.99"}; }, "最大距离无效！", 2,
       "StringGrid3", "StringGrid3", 3, 1},
      {"minimum above maximum", [](Project& p) { p.In.AutoRows[0] = {"0", "500", "100"}; }, "最小距离大于最大距离！",
       2, "StringGrid3", "StringGrid3", 2, 1},
      {"heights must rise", [](Project& p) { p.In.AutoRows = {{"5", "10", "1000"}, {"0", "1000", "5000"}}; },
       "相对高度只能逐渐增大！", 2, "StringGrid3", "StringGrid3", 1, 2},
      {"ranges overlap", [](Project& p) { p.In.AutoRows = {{"0", "10", "1000"}, {"0", "999", "5000"}}; },
       "距离范围不可重复！", 2, "StringGrid3", "StringGrid3", 2, 2},
      {"discrete height", [](Project& p) { p.In.DiscreteRows.push_back({"-1", "100"}); }, "离散距离相对高度无效！", 2,
       "StringGrid4", "StringGrid4", 1, 2},
      {"discrete distance", [](Project& p) { p.In.DiscreteRows[0][1] = "100000.1"; }, "离散距离距离无效！", 2,
       "StringGrid4", "StringGrid4", 2, 1},
  };
  // clang-format on
  return cases;
}

TEST(CheckProject, EachBrokenCheckGivesItsMessagePageAndFocus) {
  for (const auto& c : Cases()) {
    Project p;
    c.change(p);
    auto failure = p.Check();
    ASSERT_TRUE(failure) << c.what;
    EXPECT_EQ(failure->Message, c.message) << c.what;
    auto f = MainForm::PlaceOf(*failure);
    ASSERT_TRUE(f) << c.what << ": the form does not place the field";
    EXPECT_EQ(f->Page, c.page) << c.what;
    EXPECT_EQ(f->Focus, c.focus) << c.what;
    EXPECT_EQ(f->Grid, c.grid) << c.what;
    if (!c.grid.empty()) {
      EXPECT_EQ(f->Column, c.column) << c.what;
      EXPECT_EQ(f->Row, c.row) << c.what;
    }
  }
}

TEST(CheckProject, StandardOfAColumnIsCheckedBeforeItsRateSourceBySource) {
  Project p;
  p.In.Rates[0][0] = "-1";  // bad rate of source 1, column 1
  p.In.Standards[1] = "0";  // bad standard of column 2
  auto f = p.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Message, "污染物排放速率无效！");  // column 1 of source 1 comes first
  p.In.Rates[0][0] = "5";
  p.In.Rates[1][0] = "-1";  // bad rate of source 2: standard of column 2 is met before it
  f = p.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Message, "污染物标准无效！");
  auto place = MainForm::PlaceOf(*f);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->Row, 2);
  EXPECT_EQ(place->Column, 2);
}

// Every field a check can name has its place on the form.
TEST(CheckPlaces, EveryFieldACheckCanNameIsPlacedOnTheForm) {
  for (int i = 0; i < kCheckFieldCount; ++i) {
    CheckFailure f;
    f.Field = static_cast<CheckField>(i);
    f.Source = f.Pollutant = f.Row = 1;
    EXPECT_TRUE(MainForm::PlaceOf(f)) << "field " << i << " has no place on the form";
  }
}

}  // namespace
}  // namespace fe::testing
