/*
 * Turns a run's concentration points into D10 distances and assessment grades. AnalyseResults
 * comes first, because SourceGrade reads the D10To it sets next to a Pmax that is taken as found
 * here; OverallGrade then reduces the source grades to one.
 */
#include "results/analysis.h"

#include <algorithm>

#include "results/sort_points.h"

namespace fe {

bool ExceedsTenPercent(const MyRecord& point, double standard) {
  return point.Conc / 1000 > standard / 10;
}

void AnalysePollutant(PResult& p) {
  if (p.Points.empty()) return;
  SortPoints(p.Points);
  p.MaxDistance = p.Points.front().Distance;
  for (const auto& point : p.Points) p.MaxDistance = std::max(p.MaxDistance, point.Distance);
  p.D10From = p.D10To = 0;
  // Equal D10From and D10To mean that no end point has been found yet. With 100 m below the limit,
  // 200 m above, 300 m and 400 m below, the pair runs 0/100, 200/200, 200/300 and then stays.
  for (const auto& point : p.Points) {
    if (ExceedsTenPercent(point, p.Standard)) {
      p.D10From = p.D10To = point.Distance;
    } else if (p.D10To == p.D10From) {
      p.D10To = point.Distance;
    }
  }
}

void AnalyseResults(TResult& results) {
  for (auto& source : results.Sources)
    for (auto& pollutant : source.Pollutants) AnalysePollutant(pollutant);
}

std::vector<const PResult*> PollutantsByColumn(
    const SResult& source, const std::vector<std::string>& pollutantNames) {
  std::vector<const PResult*> shown;
  size_t q = 0;
  for (const auto& name : pollutantNames) {
    // Both lists must have the same order: an entry whose name matches no remaining column holds q
    // back, and every later column gets nullptr.
    if (q < source.Pollutants.size() && source.Pollutants[q].Name == name) {
      shown.push_back(&source.Pollutants[q]);
      ++q;
    } else {
      shown.push_back(nullptr);
    }
  }
  return shown;
}

std::string SourceGrade(const SResult& source, const std::vector<std::string>& pollutantNames,
    double boundaryDistance) {
  std::string grade = kGradeIII;
  for (const PResult* p : PollutantsByColumn(source, pollutantNames)) {
    if (!p) continue;
    if (p->Pmax >= 80 && p->D10To >= 5000 && p->D10To >= boundaryDistance) grade = kGradeI;
    else if (p->Pmax >= 10 && p->D10To >= 20 && p->D10To >= boundaryDistance && grade != kGradeI)
      grade = kGradeII;
  }
  return grade;
}

std::string OverallGrade(const std::vector<std::string>& grades) {
  std::string best = kGradeIII;
  for (const auto& g : grades) {
    if (g == kGradeI) best = kGradeI;
    else if (g == kGradeII && best != kGradeI) best = kGradeII;
  }
  return best;
}

}  // namespace fe
