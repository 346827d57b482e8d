/*
 * Runs the project check on a project held in memory and compares what it reports, what it writes
 * back and the order in which it looks. The fixture starts out valid; a test damages it, calls
 * Check and gets either an empty result, meaning passed, or a failure with message, page, focus
 * and grid cell. One table breaks the checks one at a time, a second holds values at or inside the
 * limits. Further tests cover number formats, check order and what stays in the project after a
 * failure. Because checking changes the project, the loops build a fresh one per trial.
 */
#include "project/validation.h"

#include <functional>
#include <gtest/gtest.h>

#include "text/number.h"

namespace fe {
namespace {

// A project that passes: the new project with a second source and pollutant.
struct Project {
  // Source fields such as heights are already numbers, so a case spoils one with kNoNumber or a
  // value out of range, while the distances, rates and settings in In are spoiled as typed text.
  SourceSlots Sources;
  // Both start at 0, so the 2 expected after a passing check can only have been written by
  // CheckProject.
  int SourceCount = 0, PollutantCount = 0;
  AutoDistanceSlots Autos;
  DiscreteDistanceSlots Discretes;
  CheckInput In;

  Project() {
    Sources[1] = NewSource(1);
    Sources[2] = NewSource(2);
    In.SourceRows = 2;
    In.PollutantNames = {"SO2", "NO2"};
    In.Standards = {"0.5", "0.24"};
    // Indexed by source, then pollutant. A blank is accepted as long as no source and no pollutant
    // ends up without a rate: here source 1 gives the first pollutant and source 2 the second.
    // Blanking Rates[1][1] is therefore enough to leave source 2 with nothing.
    In.Rates = {{"5", ""}, {"", "2"}};
    // With a single row the rules between neighbours, rising heights and separate ranges, have
    // nothing to compare; tests of those rules supply their own rows.
    In.AutoRows = {{"0", "10", "25000"}};
    In.DiscreteRows = {{"0", "100"}};
    In.AmbientTemp = "20";
    In.ReceptorHeight = "0";
    In.BuildingHeight = "20";
    In.BuildingMinDim = "10";
    In.BuildingMaxDim = "15";
    In.MeanWindSpeed5y = "3.1";
    // MetMode keeps its default here, and under that default the height is still checked, so the
    // base project needs a valid number.
    In.AnemometerHeight = "10";
    In.WindSpeed10m = "2";
  }
  // Passes the fixture's own members, so that after the call a test can read the counts, trimmed
  // names and parsed distances from them. It may be called again on the same project once a field
  // has been repaired.
  std::optional<CheckFailure> Check() {
    return CheckProject(In, {Sources, SourceCount, PollutantCount, Autos, Discretes});
  }
};

TEST(CheckProject, AValidProjectPassesAndFillsTheDistanceTables) {
  Project p;
  p.In.AutoRows = {{"0", "10", "1000"}, {"0", "1000", "5000"}};  // touching ranges pass
  // The distance falls from 100 to 0 between the rows: discrete distances need not rise, unlike
  // the ranges of the automated table.
  p.In.DiscreteRows = {{"0", "100"}, {"5", "0"}};                // distance 0 passes
  EXPECT_FALSE(p.Check());
  EXPECT_EQ(p.SourceCount, 2);
  EXPECT_EQ(p.PollutantCount, 2);
  // Slots count from 1 while the typed rows count from 0, so AutoRows[1] ends up in Autos[2].
  EXPECT_EQ(p.Autos[2].MinDistance, 1000);
  EXPECT_EQ(p.Autos[2].MaxDistance, 5000);
  EXPECT_EQ(p.Discretes[1].Distance, 100);
  EXPECT_EQ(p.Discretes[2].RelHeight, 5);
}

struct Case {
  const char* what;
  // Applied to a fresh valid project. It must leave the earlier checks passing, or one of those
  // would report first and the case would test the wrong message.
  std::function<void(Project&)> change;
  std::string message;
  int page;
  std::string focus;
  // Empty means that the failure points at no grid cell; column and row are then not compared.
  std::string grid = "";
  // Cells count from 1. A column of -1 is also a real expectation: a source without any rate is
  // reported by its row alone, as no single column is to blame.
  int column = -1, row = -1;
};

// Every check broken in turn, in the order they run.
const std::vector<Case>& Cases() {
  // Static, so the returned reference stays valid. In the pollutant grid the standards are in row
  // 2 and the rates of source n in row n + 2, so Rates[1][1] is column 2, row 4. Ratio cases sit
  // just past the limits: 10 / 101 = 0.099 and 1011 / 101 = 10.0099. The case of a pollutant
  // without any rate gives source 2 a "0", because a blank would trip the check for a source
  // without rates first.
  static const std::vector<Case> cases = {
      {"no source rows", [](Project& p) { p.In.SourceRows = 0; }, "污染源个数无效！", -1, ""},
      {"no pollutant columns", [](Project& p) { p.In.PollutantNames.clear(); }, "污染物个数无效！", -1, ""},
      {"blank source name", [](Project& p) { p.Sources[2].Name = "  "; }, "污染源名称不能为空！", 0, "StringGrid1"},
      {"blank pollutant name", [](Project& p) { p.In.PollutantNames[1] = " "; }, "污染物名称不能为空！", 1, "StringGrid2"},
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
      {"ambient temperature", [](Project& p) { p.In.AmbientTemp = "70.1"; }, "环境气温无效！", 2, "RzEdit2"},
      {"receptor height", [](Project& p) { p.In.ReceptorHeight = ""; }, "预测点离地高度无效！", 2, "RzEdit12"},
      {"downwash index", [](Project& p) { p.In.Downwash = 2; }, "下洗算法无效！", 2, ""},
      {"building height", [](Project& p) { p.In.BuildingHeight = "0"; }, "建筑物高度不可小于1m！", 2, "RzEdit27"},
      {"building minimum", [](Project& p) { p.In.BuildingMinDim = "0.99"; }, "建筑物最近距离不可小于1m！", 2,
       "RzEdit28"},
      {"building maximum", [](Project& p) { p.In.BuildingMaxDim = "x"; }, "建筑物最远距离不可小于1m！", 2,
       "RzEdit29"},
      {"mean wind zero", [](Project& p) { p.In.MeanWindSpeed5y = "0"; }, "平均风速不可小于0，大于20m/s！", 2,
       "RzEdit30"},
      {"mean wind above 20", [](Project& p) { p.In.MeanWindSpeed5y = "20.01"; }, "平均风速不可小于0，大于20m/s！",
       2, "RzEdit30"},
      {"mixing height index", [](Project& p) { p.In.MixingHeightMethod = -2; }, "混合层算法无效！", 2, ""},
      {"met mode index", [](Project& p) { p.In.MetMode = 3; }, "气象筛分法无效！", 2, ""},
      {"stability index", [](Project& p) { p.In.Stability = 6; }, "指定稳定度法无效！", 2, ""},
      {"anemometer height with no met mode chosen", [](Project& p) { p.In.AnemometerHeight = "abc"; },
       "测风高度无效！", 2, ""},
      {"10 m wind below 1", [](Project& p) { p.In.MetMode = 2; p.In.WindSpeed10m = "0.9"; },
       "10m高处风速不应小于1m/s！！", 2, ""},
      {"class A by default", [](Project& p) { p.In.MetMode = 2; p.In.Stability = -1; p.In.WindSpeed10m = "3.5"; },
       "A稳定度下，风速应小于等于3m/s！", 2, ""},
      {"class B", [](Project& p) { p.In.MetMode = 2; p.In.Stability = 1; p.In.WindSpeed10m = "5.1"; },
       "B稳定度下，风速应小于等于5m/s！", 2, ""},
      {"class C", [](Project& p) { p.In.MetMode = 2; p.In.Stability = 2; p.In.WindSpeed10m = "10.1"; },
       "C稳定度下，风速应小于等于10m/s！", 2, ""},
      {"class D", [](Project& p) { p.In.MetMode = 2; p.In.Stability = 3; p.In.WindSpeed10m = "20.1"; },
       "D稳定度下，风速应小于等于20m/s！", 2, ""},
      {"class E", [](Project& p) { p.In.MetMode = 2; p.In.Stability = 4; p.In.WindSpeed10m = "5.5"; },
       "E稳定度下，风速应小于等于5m/s！", 2, ""},
      {"class F", [](Project& p) { p.In.MetMode = 2; p.In.Stability = 5; p.In.WindSpeed10m = "4.1"; },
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
  return cases;
}

// A changed order of checks can fail this test even when each check still works, because a project
// reports just the first problem met.
TEST(CheckProject, EachBrokenCheckGivesItsMessagePageAndFocus) {
  for (const auto& c : Cases()) {
    Project p;
    c.change(p);
    auto f = p.Check();
    // Stops the test here, since reading the members of an empty result below would be undefined.
    // The name streamed along tells which case was let through.
    ASSERT_TRUE(f) << c.what;
    EXPECT_EQ(f->Message, c.message) << c.what;
    EXPECT_EQ(f->Page, c.page) << c.what;
    EXPECT_EQ(f->Focus, c.focus) << c.what;
    EXPECT_EQ(f->Grid, c.grid) << c.what;
    // Without a grid the cell numbers carry no meaning, so they are left uncompared.
    if (!c.grid.empty()) {
      EXPECT_EQ(f->Column, c.column) << c.what;
      EXPECT_EQ(f->Row, c.row) << c.what;
    }
  }
}

TEST(CheckProject, PassesTheBoundaryValues) {
  // Counterparts to the table above: 10 / 100 = 0.1 and 1000 / 100 = 10 are still allowed ratios,
  // 360 an allowed angle and 25000 an allowed boundary distance. Other entries show which fields
  // are left alone: those of another source type, those the met mode does not use, and tables
  // marked as skipped, even with blank cells.
  std::vector<std::pair<const char*, std::function<void(Project&)>>> passing = {
      {"case-different names", [](Project& p) { p.Sources[1].Name = "a"; p.Sources[2].Name = "A"; }},
      {"other type's fields are not checked", [](Project& p) { p.Sources[1].AreaLength = -5; }},
      {"area ratio 0.1 and angle 360",
       [](Project& p) { p.Sources[1].SourceType = "面源"; p.Sources[1].AreaLength = 10; p.Sources[1].AreaWidth = 100; p.Sources[1].AreaAngle = 360; }},
      {"area ratio 10", [](Project& p) { p.Sources[1].SourceType = "面源"; p.Sources[1].AreaLength = 1000; p.Sources[1].AreaWidth = 100; }},
      {"boundary 0 and 25000", [](Project& p) { p.Sources[1].BoundaryDistance = 0; p.Sources[2].BoundaryDistance = 25000; }},
      {"rate 0 counts as given", [](Project& p) { p.In.Rates = {{"0", "1"}, {"2", "0"}}; }},
      {"temperature bounds", [](Project& p) { p.In.AmbientTemp = "-60"; }},
      {"mean wind 20", [](Project& p) { p.In.MeanWindSpeed5y = "20"; }},
      {"met mode 0 ignores the anemometer", [](Project& p) { p.In.MetMode = 0; p.In.AnemometerHeight = "abc"; }},
      {"met mode 1 ignores the 10 m wind", [](Project& p) { p.In.MetMode = 1; p.In.WindSpeed10m = ""; }},
      {"class E at 5", [](Project& p) { p.In.MetMode = 2; p.In.Stability = 4; p.In.WindSpeed10m = "5"; }},
      {"wind 1 in class A", [](Project& p) { p.In.MetMode = 2; p.In.WindSpeed10m = "1"; }},
      {"building 1 with downwash off", [](Project& p) { p.In.BuildingHeight = "1"; }},
      {"skipped automated table", [](Project& p) { p.In.SkipAuto = true; p.In.AutoRows = {{"", "", ""}}; }},
      {"skipped discrete table", [](Project& p) { p.In.SkipDiscrete = true; p.In.DiscreteRows = {{"", ""}}; }},
      {"equal heights", [](Project& p) { p.In.AutoRows = {{"5", "10", "1000"}, {"5", "2000", "5000"}}; }},
  };
  for (auto& [what, change] : passing) {
    Project p;
    change(p);
    auto f = p.Check();
    // Prints the message of the check that objected, as the case name alone would not tell which
    // one it was.
    EXPECT_FALSE(f) << what << ": " << (f ? f->Message : "");
  }
}

// The typed fields are numbers as the model reads them: its "D" exponent is
// one, and a value beyond the 32-bit range, which the model would ask for
// again, is none, also where only a lower bound is checked.
TEST(CheckProject, TypedFieldsAreNumbersAsTheModelReadsThem) {
  // Pairs a setter for one typed field with the message expected when that field is refused, so
  // the same texts can be tried on different fields.
  struct Field {
    const char* what;
    std::function<void(Project&, const std::string&)> set;
    std::string message;
  } fields[] = {
      {"standard", [](Project& p, const std::string& v) { p.In.Standards[1] = v; }, "污染物标准无效！"},
      {"rate", [](Project& p, const std::string& v) { p.In.Rates[1][1] = v; }, "污染物排放速率无效！"},
      {"receptor height", [](Project& p, const std::string& v) { p.In.ReceptorHeight = v; }, "预测点离地高度无效！"},
      {"building height", [](Project& p, const std::string& v) { p.In.BuildingHeight = v; }, "建筑物高度不可小于1m！"},
      {"building minimum", [](Project& p, const std::string& v) { p.In.BuildingMinDim = v; },
       "建筑物最近距离不可小于1m！"},
      {"building maximum", [](Project& p, const std::string& v) { p.In.BuildingMaxDim = v; },
       "建筑物最远距离不可小于1m！"},
      {"anemometer height", [](Project& p, const std::string& v) { p.In.AnemometerHeight = v; }, "测风高度无效！"},
      {"relative height", [](Project& p, const std::string& v) { p.In.AutoRows[0][0] = v; }, "相对高度无效！"},
      {"discrete height", [](Project& p, const std::string& v) { p.In.DiscreteRows[0][0] = v; },
       "离散距离相对高度无效！"},
  };
  for (const Field& f : fields) {
    // The largest 32-bit float is about 3.4e38, so 3.5e38 is just beyond it. All four texts fit a
    // double, so parsing to a double without a range check would let them through.
    for (const char* beyond : {"3.5e38", "1e39", "1D39", "1e300"}) {
      Project p;
      f.set(p, beyond);
      auto failure = p.Check();
      ASSERT_TRUE(failure) << f.what << " " << beyond;
      EXPECT_EQ(failure->Message, f.message) << f.what << " " << beyond;
    }
    // Four spellings of 15, a value inside the limits of each field listed. As a building minimum
    // it equals the maximum of 15, which also passes.
    for (const char* taken : {"1.5D1", "1.5d+1", "+15.", "1.5E1"}) {
      Project p;
      f.set(p, taken);
      auto failure = p.Check();
      EXPECT_FALSE(failure) << f.what << " " << taken << ": " << (failure ? failure->Message : "");
    }
  }
  // The values read from the grids are the decimals typed.
  Project p;
  // Expected results: 1D1 is 10, 2.5d4 is 25000, 5D-1 is 0.5 and 1.D2 is 100. Reading just the
  // digits before the exponent letter would give 1, 2.5, 5 and 1 instead.
  p.In.AutoRows = {{"0", "1D1", "2.5d4"}};
  p.In.DiscreteRows = {{"5D-1", "1.D2"}};
  EXPECT_FALSE(p.Check());
  EXPECT_EQ(p.Autos[1].MinDistance, 10);
  EXPECT_EQ(p.Autos[1].MaxDistance, 25000);
  EXPECT_EQ(p.Discretes[1].RelHeight, 0.5);
  EXPECT_EQ(p.Discretes[1].Distance, 100);
}

// The check goes through the sources in turn and, within a source, through the columns, looking at
// the column's standard and then at the rate. With two faults present, the reported one shows
// which was reached first.
TEST(CheckProject, StandardOfAColumnIsCheckedBeforeItsRateSourceBySource) {
  Project p;
  p.In.Rates[0][0] = "-1";   // bad rate of source 1, column 1
  p.In.Standards[1] = "0";   // bad standard of column 2
  auto f = p.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Message, "污染物排放速率无效！");  // column 1 of source 1 comes first
  p.In.Rates[0][0] = "5";
  // The standard of column 2 is still "0" from above. Source 1 now has a good rate in column 1, so
  // the walk reaches column 2 while still on source 1 and stops there, before any rate of source
  // 2.
  p.In.Rates[1][0] = "-1";   // bad rate of source 2: standard of column 2 is met before it
  f = p.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Message, "污染物标准无效！");
  // Row 2 holds the standards; a bad rate of source 2 would have given row 4.
  EXPECT_EQ(f->Row, 2);
  EXPECT_EQ(f->Column, 2);
}

// Trimming changes the caller's own names and is not undone when the check fails, so code that
// uses the project after a failure sees the trimmed names.
TEST(CheckProject, TrimsNamesAlsoWhenALaterCheckFails) {
  Project p;
  p.Sources[1].Name = "  烟囱 ";
  p.In.PollutantNames = {" SO2 ", "NO2\t"};
  // Fails a check that runs after the name checks, so trimming has already happened when the
  // result comes back.
  p.In.AmbientTemp = "x";
  auto f = p.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Message, "环境气温无效！");
  EXPECT_EQ(p.Sources[1].Name, "烟囱");
  // The tab goes as well as the spaces, and the change is visible in In itself.
  EXPECT_EQ(p.In.PollutantNames, (std::vector<std::string>{"SO2", "NO2"}));
}

// Rows are stored one by one as they are read, not together at the end, so a failure leaves the
// table partly updated.
TEST(CheckProject, AFailedRowLeavesEarlierRowsParsedAndLaterOnesAlone) {
  Project p;
  // A marker that no typed row contains: had row 3 been read, its 7000 would have replaced it.
  p.Autos[3].MaxDistance = 777;
  p.In.AutoRows = {{"0", "10", "1000"}, {"1", "x", "5000"}, {"2", "6000", "7000"}};
  auto f = p.Check();
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Message, "最小距离无效！");
  EXPECT_EQ(p.Autos[1].MaxDistance, 1000);
  // The "x" leaves no usable distance in the slot: it holds kNoNumber, while row 1 above keeps its
  // parsed 1000.
  EXPECT_EQ(p.Autos[2].MinDistance, kNoNumber);
  EXPECT_EQ(p.Autos[3].MaxDistance, 777);
}

}  // namespace
}  // namespace fe
