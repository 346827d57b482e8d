// The protection distance from real reports: answers for area and volume
// sources in protection mode, the real TOLVAN3, its report read back in
// protection mode, then the walk and the grid. The expectations are the
// walk's meaning, checked on the texts of the grid: every receptor beyond the
// protection distance is at or below the standard, and the point just before
// it (or the summary maximum before it) is above.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../e2e/model_run.h"
#include "project/project.h"
#include "results/protection.h"
#include "run/answers.h"
#include "run/report_reader.h"
#include "table/protection_tables.h"
#include "text/gbk.h"
#include "text/number.h"
#include "text/number_form.h"

using namespace fe;

namespace {

struct Emission {
  std::string Pollutant;
  double Standard;   // mg/m3
  std::string Rate;  // g/s
};

// One protection run of a source and pollutant, read back as the run reads it.
PResult RunProtection(const Source& source, const Emission& e) {
  PResult result;
  result.Name = e.Pollutant;
  result.Standard = e.Standard;
  Environment settings;  // the protection answers fix their own settings
  const Answers answers =
      BuildAnswers(source, e.Pollutant, e.Rate, settings, {}, {}, RunMode::Protection);
  EXPECT_TRUE(answers.ok()) << answers.Error;
  std::string text;
  for (const std::string& l : answers.Lines) text += Utf8ToGbk(l) + "\r\n";
  const e2e::Run run = e2e::run_model(text, 30);
  EXPECT_EQ(run.status, 0) << run.console;
  EXPECT_TRUE(run.has("TOLVAN.OUT"));
  ReadReportText(run.file("TOLVAN.OUT"), result, RunMode::Protection);
  return result;
}

double Share(const std::string& cell) { return TextToNumber(cell.substr(0, cell.find('%'))); }

}  // namespace

TEST(ProtectionFromTheModel, AreaAndVolumeSources) {
  Source area = NewSource(1);
  area.Name = "面源1";
  area.SourceType = kAreaSource;
  area.AreaHeight = 2;
  area.AreaLength = 60;
  area.AreaWidth = 30;
  Source volume = NewSource(2);
  volume.Name = "体源2";
  volume.SourceType = kVolumeSource;
  volume.VolumeHeight = 5;
  volume.SigmaY0 = 2.3256;
  volume.SigmaZ0 = 2.3256;
  Source point = NewSource(3);  // not an area or volume source: no protection run
  point.Name = "点源3";

  // Per source: SO2 far above the standard near the source, NO2 far below.
  const std::vector<std::vector<Emission>> emissions = {
      {{"SO2", 0.5, "2"}, {"NO2", 0.2, "0.0001"}},
      {{"SO2", 0.5, "0.2"}, {"NO2", 0.2, "0.0001"}},
      {{"SO2", 0.5, "2"}, {"NO2", 0.2, "2"}},
  };
  TResult results;
  const Source sources[] = {area, volume, point};
  for (int i = 0; i < 3; ++i) {
    const Source& s = sources[i];
    SResult sr;
    sr.Name = s.Name;
    sr.SourceType = s.SourceType;
    if (s.SourceType == kAreaSource || s.SourceType == kVolumeSource)
      for (const Emission& e : emissions[i]) sr.Pollutants.push_back(RunProtection(s, e));
    sr.Count = static_cast<int32_t>(sr.Pollutants.size());
    results.Sources.push_back(sr);
  }
  results.SourceCount = 3;
  EXPECT_FALSE(BuildAnswers(point, "SO2", "2", Environment{}, {}, {}, RunMode::Protection).ok());

  AnalyseProtectionDistance(results);
  const Table grid = ProtectionGrid(results);
  ASSERT_EQ(grid.RowCount(), 111);
  ASSERT_EQ(grid.ColCount(), 2 + 4);

  // The receptor distances of the protection answers, rows 3 to 110.
  const std::vector<double>& distances = AEPDDistances();
  ASSERT_EQ(distances.size(), 108u);
  EXPECT_EQ(grid.Cell(1, 2), "最大值");
  for (int r = 0; r < 108; ++r) EXPECT_EQ(grid.Cell(1, r + 3), GeneralNumber(distances[r]));

  const std::vector<std::string> titles = {"面源1_SO2", "面源1_NO2", "体源2_SO2", "体源2_NO2"};
  double largest = 0;
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(titles[c]);
    const int col = c + 2;
    const PResult& p = results.Sources[c / 2].Pollutants[c % 2];
    ASSERT_EQ(p.Points.size(), 109u);  // 108 receptors and the summary maximum
    EXPECT_GT(p.Pmax, 0);
    EXPECT_EQ(grid.Cell(col, 0), titles[c]);
    EXPECT_EQ(grid.Cell(col, 1), GeneralNumber(p.ProtectionDistance));
    for (int r = 2; r <= 110; ++r)
      ASSERT_NE(grid.Cell(col, r).find('%'), std::string::npos) << "row " << r;

    // The maximum row: share "%(" distance "m)", the share as Pmax shows it.
    const std::string& maxCell = grid.Cell(col, 2);
    const size_t open = maxCell.find("%(");
    ASSERT_NE(open, std::string::npos) << maxCell;
    EXPECT_EQ(maxCell.substr(maxCell.size() - 2), "m)");
    const double maxShare = Share(maxCell);
    const double maxDistance = TextToNumber(maxCell.substr(open + 2, maxCell.size() - open - 4));
    EXPECT_NEAR(maxShare, p.Pmax, 0.005);
    for (int r = 3; r <= 110; ++r)
      EXPECT_LE(Share(grid.Cell(col, r)), maxShare + 0.005) << "row " << r;

    const double protection = p.ProtectionDistance;
    largest = std::max(largest, protection);
    if (c % 2 == 1) {
      // The tiny emission: nothing near the standard.
      EXPECT_EQ(protection, 0);
      EXPECT_LT(maxShare, 100);
      continue;
    }
    // The large emission exceeds near the source.
    ASSERT_GT(maxShare, 100);
    ASSERT_GT(protection, 0);
    // Every receptor beyond the protection distance keeps to the standard,
    // and something before it exceeds: the receptor just before it, or the
    // maximum between the two.
    int at = -1;
    for (int r = 0; r < 108; ++r)
      if (distances[r] == protection) at = r;
    ASSERT_GE(at, 0) << protection;
    for (int r = at + 1; r < 108; ++r) EXPECT_LE(Share(grid.Cell(col, r + 3)), 100) << distances[r];
    const bool before = at > 0 && Share(grid.Cell(col, at - 1 + 3)) > 100;
    const bool maxBetween =
        maxDistance < protection && (at == 0 || maxDistance > distances[at - 1]);
    EXPECT_TRUE(before || maxBetween) << protection;
    EXPECT_LE(Share(grid.Cell(col, at + 3)), 100);
  }
  // The area source's larger emission reaches further.
  EXPECT_GT(results.Sources[0].Pollutants[0].ProtectionDistance,
      results.Sources[1].Pollutants[0].ProtectionDistance);
  EXPECT_EQ(results.MaxProtectionDistance, largest);
  EXPECT_EQ(
      ProtectionMemoLines(results), (std::vector<std::string>{"大气环境防护距离",
                                        "建议距离（距面源中心）", GeneralNumber(largest) + "米"}));
}
