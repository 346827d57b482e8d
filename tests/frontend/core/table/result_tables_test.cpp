// The texts of the result views and the painter's colours, from hand-made
// records with values worked by hand.
#include "table/result_tables.h"

#include <gtest/gtest.h>

#include "results/analysis.h"
#include "text/fixed_decimals.h"

namespace fe {
namespace {

// Builds a pollutant from its name, its standard in mg/m3 and points whose concentrations are in
// ug/m3. Pmax and the D10 range are not set here, so tests that need them use the records of
// ThreeSources instead.
PResult Pollutant(const char* name, double standard, std::vector<MyRecord> points) {
  PResult p;
  p.Name = name;
  p.Standard = standard;
  p.Points = std::move(points);
  return p;
}

// One source with two pollutants over the same two places: an ordinary point at 100 m and the
// simple-terrain maximum at 150 m. Row r of the result grid therefore shows Points[r - 1] of each
// pollutant.
SResult TwoPollutants() {
  SResult s;
  s.Name = "锅炉";
  s.Pollutants = {
      Pollutant("SO2", 0.5, {{kMethodSimple, 0, 100, 123.4}, {kMethodSimpleMax, 0, 150, 500}}),
      Pollutant("NO2", 0.24, {{kMethodSimple, 0, 100, 79.996}, {kMethodSimpleMax, 0, 150, 2.5e-5}}),
  };
  // Kept equal to the number of pollutants put in above.
  s.Count = 2;
  return s;
}

// Shares and Pmax in two decimals, at the cases the views meet.
TEST(ShareText, TwoDecimalsRoundedAsTheViewsShowThem) {
  // The binary value decides the rounding, not the decimal as typed: 0.125 is held exactly, so its
  // tie goes away from zero to 0.13, while 2.675 is held just below the tie and gives 2.67. A
  // negative value that rounds to zero loses its minus sign.
  struct {
    double value;
    const char* text;
  } cases[] = {
      {79.996, "80.00"},
      {0.1234 * 1000 / 0.5 / 10, "24.68"},
      {0.125, "0.13"},
      {2.675, "2.67"},
      {1.005, "1.00"},
      {0.005, "0.01"},
      {0.0049, "0.00"},
      {0.004999, "0.00"},
      {-0.001, "0.00"},
      {-0.006, "-0.01"},
      {0, "0.00"},
      {460.4, "460.40"},
      {99.9951, "100.00"},
      {9.995, "9.99"},  // 9.995 is held as 9.99499999...
      {1e-300, "0.00"},
      {123456789.125, "123456789.13"},
      {-199999.98, "-199999.98"},
      {123456789012.345, "123456789012.35"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedDecimals(c.value, 2), c.text) << c.value;
}

TEST(ResultGrid, ConcentrationsInMgAndSharesInPercent) {
  const SResult s = TwoPollutants();
  Table conc = ResultGrid(s, ResultDisplay::Concentration);
  // Four fixed columns (number, method, height, distance) come before one column for each
  // pollutant, so SO2 is column 4 and NO2 column 5. Row 0 holds the titles.
  ASSERT_EQ(conc.ColCount(), 6);
  ASSERT_EQ(conc.RowCount(), 3);
  const std::vector<std::string> titles = {"序号", "算法", "相对高度(m)", "距离(m)", "SO2", "NO2"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(conc.Cell(c, 0), titles[static_cast<size_t>(c)]);
  EXPECT_EQ(conc.Cell(0, 1), "1");
  EXPECT_EQ(conc.Cell(1, 1), "简单地形");
  EXPECT_EQ(conc.Cell(2, 1), "0");
  EXPECT_EQ(conc.Cell(3, 1), "100");
  // Stored ug/m3 are shown in mg/m3: 123.4 / 1000 = 0.1234, without padding zeros.
  EXPECT_EQ(conc.Cell(4, 1), "0.1234");
  EXPECT_EQ(conc.Cell(5, 1), "0.079996");
  EXPECT_EQ(conc.Cell(1, 2), "简单地形最大值");
  EXPECT_EQ(conc.Cell(4, 2), "0.5");
  // 2.5e-5 ug/m3 is 2.5e-8 mg/m3, small enough for the exponent form.
  EXPECT_EQ(conc.Cell(5, 2), "2.5E-8");

  Table share = ResultGrid(s, ResultDisplay::Share);
  EXPECT_EQ(share.Cell(4, 1), "24.68");  // 0.1234 mg/m3 against 0.5
  EXPECT_EQ(share.Cell(5, 1), "33.33");  // 0.079996 against 0.24
  EXPECT_EQ(share.Cell(4, 2), "100.00");
  // The share is 2.5e-8 / 0.24 * 100, about 0.00001 %, which two decimals show as zero. The cell
  // is not empty, because the point exists.
  EXPECT_EQ(share.Cell(5, 2), "0.00");
  EXPECT_EQ(share.Cell(3, 2), "150");
}

// A pollutant with fewer points (a model that stopped early) leaves the cells
// it lacks empty; the rows follow the pollutant with the most points.
TEST(ResultGrid, RowsOfTheLongestPollutantCellsOfShorterOnesEmpty) {
  SResult s = TwoPollutants();
  // Drops the maximum of SO2, so the first pollutant is now the shorter one and the second must
  // supply the rows.
  s.Pollutants[0].Points.resize(1);
  Table t = ResultGrid(s, ResultDisplay::Concentration);
  ASSERT_EQ(t.RowCount(), 3);
  EXPECT_EQ(t.Cell(4, 2), "");
  EXPECT_EQ(t.Cell(5, 2), "2.5E-8");
  EXPECT_EQ(t.Cell(0, 2), "2");
  // The method text comes from NO2, as SO2 has no second point to take it from.
  EXPECT_EQ(t.Cell(1, 2), "简单地形最大值");
  s.Pollutants[1].Points.clear();
  t = ResultGrid(s, ResultDisplay::Share);
  // The titles and the single point left to SO2. NO2 has no points at all now, so its cell in that
  // row is empty.
  ASSERT_EQ(t.RowCount(), 2);
  EXPECT_EQ(t.Cell(5, 1), "");
}

TEST(ResultGrid, ASourceWithoutPollutantsHasTheTitlesOnly) {
  SResult s;
  Table t = ResultGrid(s, ResultDisplay::Concentration);
  EXPECT_EQ(t.ColCount(), 4);
  EXPECT_EQ(t.RowCount(), 1);
  EXPECT_EQ(t.Cell(3, 0), "距离(m)");
}

TEST(ResultGrid, CaptionAndChooserItem) {
  EXPECT_EQ(ResultGridCaption("锅炉_点源", ResultDisplay::Concentration),
      "计算结果--锅炉_点源:浓度(mg/m^3)");
  EXPECT_EQ(ResultGridCaption("锅炉_点源", ResultDisplay::Share), "计算结果--锅炉_点源:占标率(%)");
  EXPECT_EQ(SourceChooserItem("锅炉", "点源"), "锅炉_点源");
}

// Records for the statistics and grade tests. Pmax and the D10 range are given directly and the
// points stay empty, so the expected texts depend on these stored values alone.
TResult ThreeSources() {
  TResult r;
  r.PollutantNames = {"SO2", "NO2", "PM10"};
  r.SourceNames = {"甲", "乙", "丙"};
  r.PollutantCount = 3;
  r.SourceCount = 3;
  r.Sources.resize(3);
  auto graded = [](const char* name, double pmax, double from, double to) {
    PResult p;
    p.Name = name;
    p.Pmax = pmax;
    p.D10From = from;
    p.D10To = to;
    return p;
  };
  // 甲 emits all three; 乙 no NO2; 丙 nothing.
  r.Sources[0].Pollutants = {
      graded("SO2", 15, 0, 20), graded("NO2", 85, 4000, 5000), graded("PM10", 0, 0, 0)};
  // PM10 is second here but third in PollutantNames, so a lookup by position instead of by name
  // would put its values under NO2.
  r.Sources[1].Pollutants = {graded("SO2", 79.996, 200, 300), graded("PM10", 12, 10, 19)};
  for (auto& s : r.Sources) s.Count = static_cast<int32_t>(s.Pollutants.size());
  return r;
}

TEST(StatisticsGrid, PmaxD10GradeAndDashesForPollutantsNotRun) {
  const TResult r = ThreeSources();
  // The list holds one boundary distance in metres for each source, in source order.
  Table t = StatisticsGrid(r, {10, 0, 0});
  // One column for the source name, two for each of the three pollutants and one for the grade: 1
  // + 3 * 2 + 1 = 8. Two title rows and three sources make the five rows.
  ASSERT_EQ(t.ColCount(), 8);
  ASSERT_EQ(t.RowCount(), 5);
  EXPECT_EQ(t.Cell(1, 0), "SO2");
  EXPECT_EQ(t.Cell(2, 0), "SO2");
  EXPECT_EQ(t.Cell(5, 0), "PM10");
  EXPECT_EQ(t.Cell(6, 0), "PM10");
  EXPECT_EQ(t.Cell(7, 0), "建议评价等级");
  EXPECT_EQ(t.Cell(3, 1), "Pmax(%)");
  EXPECT_EQ(t.Cell(4, 1), "D10(m)");
  EXPECT_EQ(t.Cell(0, 0), "");
  EXPECT_EQ(t.Cell(0, 2), "甲");
  // PM10 was run and came out as zero, so it reads "0.00" and "0-0"; a dash is kept for a
  // pollutant the source does not have.
  const std::vector<std::string> row2 = {
      "甲", "15.00", "0-20", "85.00", "4000-5000", "0.00", "0-0", "一"};
  const std::vector<std::string> row3 = {
      "乙", "80.00", "200-300", "-", "-", "12.00", "10-19", "二"};
  const std::vector<std::string> row4 = {"丙", "-", "-", "-", "-", "-", "-", "三"};
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(t.Cell(c, 2), row2[static_cast<size_t>(c)]) << c;
    EXPECT_EQ(t.Cell(c, 3), row3[static_cast<size_t>(c)]) << c;
    EXPECT_EQ(t.Cell(c, 4), row4[static_cast<size_t>(c)]) << c;
  }
  // With 甲 10 m from the boundary its NO2 still gives "一"; at 6000 m the
  // D10 end falls short for both rules and SO2 gives "二" (D10To 20).
  EXPECT_EQ(SourceGrades(r, {6000, 0, 0})[0], "三");
  EXPECT_EQ(SourceGrades(r, {20, 0, 0})[0], "一");
  // The three sources have the grades "一", "二" and "三", and the strictest of them stands for the
  // whole project.
  EXPECT_EQ(OverallGrade(SourceGrades(r, {10, 0, 0})), "一");
}

TEST(GradeMemoLines, TwoLines) {
  EXPECT_EQ(GradeMemoLines("二"),
      (std::vector<std::string>{"建议本次大气环境影响评价等级为：二级", "详细情况见数据统计结果"}));
}

// The names follow the source's own pollutants, not the list of the whole run: NO2 is left out for
// 乙, and 丙 gives an empty list.
TEST(RunPollutantNames, InOrder) {
  EXPECT_EQ(
      RunPollutantNames(ThreeSources().Sources[1]), (std::vector<std::string>{"SO2", "PM10"}));
  EXPECT_TRUE(RunPollutantNames(ThreeSources().Sources[2]).empty());
}

// The standard of 0.5 mg/m3 equals 500 ug/m3. Red needs more than 500, yellow runs from 400 (80 %)
// to 500 with both ends included, green lies above 50 (10 %) and below 400, and the rest has no
// colour. The values sit on and just beside these limits; the last one, -999999.9, stays
// uncoloured too.
TEST(ResultCellColour, ByConcentrationAgainstTheStandard) {
  SResult s;
  // Standard 0.5 mg/m3; concentrations in ug/m3.
  s.Pollutants = {Pollutant("SO2", 0.5,
      {{kMethodSimple, 0, 1, 500}, {kMethodSimple, 0, 2, 500.001}, {kMethodSimple, 0, 3, 400},
          {kMethodSimple, 0, 4, 399.99}, {kMethodSimple, 0, 5, 50}, {kMethodSimple, 0, 6, 50.01},
          {kMethodSimple, 0, 7, 25}, {kMethodSimple, 0, 8, -999999.9}})};
  const ResultCellColour want[] = {ResultCellColour::Yellow, ResultCellColour::Red,
      ResultCellColour::Yellow, ResultCellColour::Green, ResultCellColour::None,
      ResultCellColour::Green, ResultCellColour::None, ResultCellColour::None};
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(ResultCellColourOf(s, 4, r), want[r - 1]) << r;
  EXPECT_EQ(ResultCellColourOf(s, 4, 9), ResultCellColour::None);  // no such point
  EXPECT_EQ(ResultCellColourOf(s, 5, 1), ResultCellColour::None);  // no such pollutant
  // Column 3 is the distance and row 0 the titles; neither holds a concentration to colour.
  EXPECT_EQ(ResultCellColourOf(s, 3, 1), ResultCellColour::None);
  EXPECT_EQ(ResultCellColourOf(s, 4, 0), ResultCellColour::None);
  // Takes the method column, a row below the titles and the exact maximum text together; the next
  // two checks break the row and the text in turn.
  EXPECT_TRUE(IsMaximumMethodCell(1, 3, "简单地形最大值"));
  EXPECT_FALSE(IsMaximumMethodCell(1, 0, "简单地形最大值"));
  EXPECT_FALSE(IsMaximumMethodCell(1, 3, "简单地形"));
}

}  // namespace
}  // namespace fe
