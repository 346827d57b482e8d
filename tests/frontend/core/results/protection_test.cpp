#include "results/protection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/project.h"
#include "table/protection_tables.h"

using namespace fe;

namespace {

constexpr double kStandard = 0.5;  // mg/m3

// A receptor point at `distance` m whose concentration is `share` percent of
// the standard (Conc in ug/m3 = share x standard x 10).
MyRecord At(double distance, double share, const char* method = kMethodSimple) {
  return {method, 0, distance, share * kStandard * 10};
}
MyRecord Max(double distance, double share) { return At(distance, share, kMethodSimpleMax); }

}  // namespace

TEST(ProtectionDistance, Walk) {
  struct Case {
    const char* name;
    std::vector<MyRecord> points;  // in report order
    double want;
  } cases[] = {
      {"exceedance up to 20 m: the next point", {At(10, 150), At(20, 120), At(30, 90), At(40, 95)},
          30},
      {"a further exceedance at the last point",
          {At(10, 150), At(20, 120), At(30, 90), At(40, 95), At(50, 101)}, 50},
      {"a further exceedance followed by a point",
          {At(10, 150), At(20, 120), At(30, 90), At(40, 95), At(50, 101), At(100, 60)}, 100},
      {"only the summary maximum exceeds",
          {At(10, 80), At(20, 90), At(30, 95), At(40, 99), At(50, 70), Max(37, 130)}, 40},
      {"summary maximum beyond the last point", {At(10, 80), At(20, 90), Max(25, 130)}, 25},
      {"nothing above the standard", {At(10, 80), At(20, 99.9), At(30, 50), Max(20, 99.9)}, 0},
      {"exactly the standard does not exceed", {At(10, 100), At(20, 100), Max(15, 100)}, 0},
      {"only the first point exceeds", {At(10, 101), At(20, 50), At(30, 40)}, 20},
      {"report order sorted first", {At(30, 90), At(10, 150), At(20, 120), At(40, 95)}, 30},
      {"no points", {}, 0},
  };
  for (const Case& c : cases) {
    TResult results;
    SResult source{{}, "S1", kAreaSource, 1};
    source.Pollutants.push_back(PResult{c.points, "SO2", kStandard});
    results.Sources.push_back(source);
    results.SourceCount = 1;
    AnalyseProtectionDistance(results);
    EXPECT_EQ(results.Sources[0].Pollutants[0].ProtectionDistance, c.want) << c.name;
    EXPECT_EQ(results.MaxProtectionDistance, c.want) << c.name;
  }
}

TEST(ProtectionDistance, LargestOverSourcesAndPollutants) {
  TResult results;
  SResult a{{}, "A", kAreaSource, 2};
  a.Pollutants.push_back(PResult{{At(10, 150), At(20, 50)}, "SO2", kStandard});
  a.Pollutants.push_back(PResult{{At(10, 50), At(20, 50)}, "NO2", kStandard});
  SResult v{{}, "V", kVolumeSource, 1};
  v.Pollutants.push_back(
      PResult{{At(10, 150), At(20, 120), At(30, 150), At(40, 10)}, "SO2", kStandard});
  results.Sources = {a, v};
  AnalyseProtectionDistance(results);
  EXPECT_EQ(results.Sources[0].Pollutants[0].ProtectionDistance, 20);
  EXPECT_EQ(results.Sources[0].Pollutants[1].ProtectionDistance, 0);
  EXPECT_EQ(results.Sources[1].Pollutants[0].ProtectionDistance, 40);
  EXPECT_EQ(results.MaxProtectionDistance, 40);
  EXPECT_EQ(ProtectionMemoLines(results),
      (std::vector<std::string>{"大气环境防护距离", "建议距离（距面源中心）", "40米"}));

  results.Sources.pop_back();
  results.Sources[0].Pollutants.erase(results.Sources[0].Pollutants.begin());
  AnalyseProtectionDistance(results);
  EXPECT_EQ(results.MaxProtectionDistance, 0);
  EXPECT_EQ(ProtectionMemoLines(results), (std::vector<std::string>{"本项目无超标点"}));
}

TEST(ProtectionGrid, ColumnsForAreaAndVolumeSourcesOnly) {
  TResult results;
  SResult area{{}, "面1", kAreaSource, 2};
  area.Pollutants.push_back(
      PResult{{At(10, 150), At(20, 99.99), At(30, 24.68), Max(17, 130)}, "SO2", kStandard});
  area.Pollutants.push_back(
      PResult{{At(10, 12.345), At(20, 0.004), At(30, 100), Max(17, 101.5)}, "NO2", kStandard});
  SResult point{{}, "P", kPointSource, 1};
  point.Pollutants.push_back(PResult{{At(10, 500)}, "SO2", kStandard});
  SResult emptyVolume{{}, "V0", kVolumeSource, 0};
  SResult volume{{}, "V", kVolumeSource, 1};
  volume.Pollutants.push_back(PResult{{}, "PM10", 0.15});
  results.Sources = {area, point, emptyVolume, volume};
  AnalyseProtectionDistance(results);
  const Table grid = ProtectionGrid(results);

  ASSERT_EQ(grid.RowCount(), 111);
  ASSERT_EQ(grid.ColCount(), 5);
  EXPECT_EQ(grid.Cell(0, 0), "序号");
  EXPECT_EQ(grid.Cell(1, 0), "距离(m)");
  EXPECT_EQ(grid.Cell(1, 1), "防护距离(m)");
  EXPECT_EQ(grid.Cell(0, 1), "1");
  EXPECT_EQ(grid.Cell(0, 110), "110");
  EXPECT_EQ(grid.Cell(1, 2), "最大值");
  const std::vector<std::string> distances = {"10", "20", "30"};
  for (int r = 0; r < 3; ++r) EXPECT_EQ(grid.Cell(1, r + 3), distances[r]);
  EXPECT_EQ(grid.Cell(1, 6), "");

  const std::vector<std::vector<std::string>> columns = {
      {"面1_SO2", "20", "130.00%(17m)", "150.00%", "99.99%", "24.68%"},
      {"面1_NO2", "20", "101.50%(17m)", "12.35%", "0.00%", "100.00%"},
      {"V_PM10", "0", "", "", "", ""},
  };
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 6; ++r)
      EXPECT_EQ(grid.Cell(c + 2, r), columns[c][r]) << "column " << c + 2 << " row " << r;
}

TEST(ProtectionGrid, NoAreaOrVolumeSourceLeavesTwoColumns) {
  TResult results;
  SResult point{{}, "P", kPointSource, 1};
  point.Pollutants.push_back(PResult{{At(10, 500)}, "SO2", kStandard});
  results.Sources = {point};
  const Table grid = ProtectionGrid(results);
  EXPECT_EQ(grid.ColCount(), 2);
  EXPECT_EQ(grid.RowCount(), 111);
  EXPECT_EQ(grid.Cell(1, 2), "");  // no maximum row without a column that has one
}

TEST(ProtectionGrid, CellMarks) {
  using M = ProtectionCellMark;
  struct Case {
    int col, row;
    const char* text;
    bool selected;
    M want;
  } cases[] = {
      {2, 3, "100.00%", false, M::RedFill},
      {2, 3, "99.99%", false, M::None},
      {5, 110, "150.00%", false, M::RedFill},
      {2, 2, "130.00%(37m)", false, M::RedFill},
      {2, 2, "99.00%(37m)", false, M::None},
      {2, 3, "100.00%", true, M::None},  // selected cells keep the selection's look
      {2, 3, "250", false, M::RedFill},  // no "%": the whole text
      {2, 3, "", false, M::None},
      {2, 3, "abc%", false, M::None},
      {2, 1, "150", false, M::None},      // the protection distance row
      {2, 0, "100_SO2", false, M::None},  // the title row
      {1, 5, "150", false, M::None},      // distances are no shares
      {0, 100, "100", false, M::None},
      {1, 2, "最大值", false, M::RedText},
      {1, 2, "最大值", true, M::RedText},
      {1, 3, "10", false, M::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProtectionCellMarkOf(c.col, c.row, c.text, c.selected), c.want)
        << c.col << "," << c.row << " " << c.text;
}

TEST(ProtectionGrid, MethodLines) {
  const auto& lines = ProtectionMethodLines();
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines.front(), "1、计算选项： ");  // ends in a blank
  EXPECT_EQ(lines[5], "\t");
  EXPECT_EQ(lines.back(), "标点外延的邻近计算点。");
}
