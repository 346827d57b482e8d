// The analysis of a run at the edges of its rules: the sort with the valley
// rule, the largest distance, the D10 walk, and the grades.
#include "results/analysis.h"

#include <gtest/gtest.h>

namespace fe {
namespace {

// The concentration is in ug/m3 while a pollutant's standard is in mg/m3, so the 10 % limit takes
// a factor of 1000: a standard of 0.5 gives 50, and 0.24 gives 24.
MyRecord Pt(double distance, double concUg, const char* method = kMethodSimple) {
  return MyRecord{method, 0, distance, concUg};
}

PResult Pollutant(std::vector<MyRecord> points, double standard = 0.5, const char* name = "SO2") {
  PResult p;
  p.Name = name;
  p.Standard = standard;
  p.Points = std::move(points);
  return p;
}

// Keeps the stored order, so that comparing the result checks the sort itself.
std::vector<double> Distances(const PResult& p) {
  std::vector<double> d;
  for (const auto& x : p.Points) d.push_back(x.Distance);
  return d;
}

TEST(AnalysePollutant, SortMaxDistanceAndD10) {
  // D10From is the distance of the last point above the limit and D10To that of the point after
  // it. If the last point exceeds, both are its distance; if none does, they are 0 and the first
  // point's distance. The valley case also shows that the largest distance is searched for, not
  // taken from the end: the order is 900, 100 and the answer 900.
  struct Case {
    const char* name;
    std::vector<MyRecord> points;
    std::vector<double> sorted;
    double maxDistance, from, to;
  } cases[] = {
      // Standard 0.5 mg/m3: a point exceeds above 0.05 mg/m3, 50 ug/m3.
      {"sorted by distance", {Pt(300, 1), Pt(100, 1), Pt(200, 1)}, {100, 200, 300}, 300, 0, 100},
      {"valley point read first stays ahead", {Pt(900, 1, kMethodComplex), Pt(100, 1)}, {900, 100},
          900, 0, 900},
      {"one point exceeds", {Pt(100, 10), Pt(200, 80), Pt(300, 40), Pt(400, 30)},
          {100, 200, 300, 400}, 400, 200, 300},
      {"read out of order", {Pt(400, 30), Pt(200, 80), Pt(300, 40), Pt(100, 10)},
          {100, 200, 300, 400}, 400, 200, 300},
      {"none exceeds: the first point's distance", {Pt(50, 1), Pt(10, 2)}, {10, 50}, 50, 0, 10},
      {"the last point exceeds", {Pt(100, 10), Pt(200, 60)}, {100, 200}, 200, 200, 200},
      {"every point exceeds", {Pt(100, 60), Pt(200, 60)}, {100, 200}, 200, 200, 200},
      {"exactly 10 % does not exceed", {Pt(100, 50.0000001), Pt(200, 50)}, {100, 200}, 200, 100,
          200},
      {"two exceeding runs: the last counts",
          {Pt(100, 60), Pt(200, 10), Pt(300, 60), Pt(400, 10), Pt(500, 10)},
          {100, 200, 300, 400, 500}, 500, 300, 400},
      {"asterisk concentrations do not exceed", {Pt(100, -999999.9), Pt(200, 60)}, {100, 200}, 200,
          200, 200},
      {"no points", {}, {}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The analysis sorts the points in place, so it works on a copy and the case keeps its own.
    PResult p = Pollutant(c.points);
    AnalysePollutant(p);
    EXPECT_EQ(Distances(p), c.sorted) << c.name;
    EXPECT_EQ(p.MaxDistance, c.maxDistance) << c.name;
    EXPECT_EQ(p.D10From, c.from) << c.name;
    EXPECT_EQ(p.D10To, c.to) << c.name;
  }
}

TEST(AnalyseResults, EveryPollutantOfEverySource) {
  TResult r;
  r.Sources.resize(2);
  r.Sources[0].Pollutants = {Pollutant({Pt(200, 80), Pt(100, 1)})};
  // The empty pollutant stands first to show that it does not keep the next one from being
  // analysed. For NO2, 1 ug/m3 is below the limit of 24, so D10To is the first point's distance,
  // 5.
  r.Sources[1].Pollutants = {Pollutant({}), Pollutant({Pt(5, 1)}, 0.24, "NO2")};
  AnalyseResults(r);
  EXPECT_EQ(Distances(r.Sources[0].Pollutants[0]), (std::vector<double>{100, 200}));
  EXPECT_EQ(r.Sources[0].Pollutants[0].D10From, 200);
  EXPECT_EQ(r.Sources[1].Pollutants[0].MaxDistance, 0);
  EXPECT_EQ(r.Sources[1].Pollutants[1].D10To, 5);
}

// Sets the two results that the grade rules use directly, so these tests do not depend on the
// analysis.
PResult Graded(const char* name, double pmax, double d10To) {
  PResult p;
  p.Name = name;
  p.Pmax = pmax;
  p.D10To = d10To;
  return p;
}

TEST(SourceGrade, RulesAtTheirBoundaries) {
  struct Case {
    const char* name;
    double pmax, d10To, boundary;
    const char* grade;
  } cases[] = {
      {"grade I", 85, 5000, 10, kGradeI},
      {"below the boundary distance for both rules", 85, 5000, 6000, kGradeIII},
      {"D10 equal to the boundary distance", 85, 5000, 5000, kGradeI},
      {"79.996 shows as 80.00 but is not grade I", 79.996, 5000, 0, kGradeII},
      {"Pmax exactly 80", 80, 5000, 0, kGradeI},
      {"D10 just below 5000", 85, 4999.99, 0, kGradeII},
      {"grade II", 15, 20, 0, kGradeII},
      {"D10 19 is grade III", 15, 19, 0, kGradeIII},
      {"Pmax exactly 10", 10, 20, 0, kGradeII},
      {"Pmax just below 10", 9.9999, 20, 0, kGradeIII},
      {"grade II needs the boundary distance too", 15, 20, 21, kGradeIII},
      {"nothing", 0, 0, 0, kGradeIII},
  };
  for (const auto& c : cases) {
    SResult s;
    s.Pollutants = {Graded("SO2", c.pmax, c.d10To)};
    EXPECT_EQ(SourceGrade(s, {"SO2"}, c.boundary), c.grade) << c.name;
  }
}

// The best pollutant decides; a grade I is not lowered by a later II, and a
// pollutant the columns do not show (not run for the source) does not count.
TEST(SourceGrade, BestPollutantAndOnlyShownOnes) {
  SResult s;
  s.Pollutants = {Graded("SO2", 90, 6000), Graded("NO2", 15, 30)};
  EXPECT_EQ(SourceGrade(s, {"SO2", "NO2"}, 0), kGradeI);
  s.Pollutants = {Graded("NO2", 15, 30), Graded("SO2", 90, 6000)};
  // Entries out of column order: SO2's column meets the NO2 entry and shows
  // nothing; NO2's column then takes that entry; the SO2 entry is never shown.
  EXPECT_EQ(SourceGrade(s, {"SO2", "NO2"}, 0), kGradeII);
  // By its numbers this entry would be grade I, but no column bears its name, so the source falls
  // to III.
  s.Pollutants = {Graded("TSP", 90, 6000)};
  EXPECT_EQ(SourceGrade(s, {"SO2", "NO2"}, 0), kGradeIII);
}

TEST(PollutantsByColumn, MissingPollutantsShowNothingAndLaterOnesFindTheirEntries) {
  SResult s;
  s.Pollutants = {Graded("SO2", 1, 1), Graded("PM10", 2, 2)};
  // Columns and entries are walked together, and an entry is passed only once its column is found.
  // NO2 meets the PM10 entry and gives null, PM10 then takes it, and TSP finds none left. The
  // results point into s.Pollutants, so they hold only while that vector is unchanged.
  auto shown = PollutantsByColumn(s, {"SO2", "NO2", "PM10", "TSP"});
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0], &s.Pollutants[0]);
  EXPECT_EQ(shown[1], nullptr);
  EXPECT_EQ(shown[2], &s.Pollutants[1]);
  EXPECT_EQ(shown[3], nullptr);
}

TEST(OverallGrade, TheBestOfTheSources) {
  EXPECT_EQ(OverallGrade({kGradeII, kGradeI}), kGradeI);
  EXPECT_EQ(OverallGrade({kGradeI, kGradeII}), kGradeI);
  EXPECT_EQ(OverallGrade({kGradeIII, kGradeII, kGradeIII}), kGradeII);
  EXPECT_EQ(OverallGrade({kGradeIII}), kGradeIII);
  // With no sources the answer is the lowest grade, not an empty text.
  EXPECT_EQ(OverallGrade({}), kGradeIII);
}

}  // namespace
}  // namespace fe
