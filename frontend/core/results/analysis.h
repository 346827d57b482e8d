#pragma once
// The figures of a main run: each pollutant's points sorted by distance, the
// largest distance, the D10 range (the distances between which the
// concentration falls to 10 % of the standard), and the suggested assessment
// grade of every source and of the whole project.
#include <string>
#include <vector>

#include "results/records.h"

namespace fe {

// The grades, best first.
inline constexpr const char* kGradeI = "一";
inline constexpr const char* kGradeII = "二";
inline constexpr const char* kGradeIII = "三";

// A point exceeds 10 % of the standard when Conc / 1000 > Standard / 10
// (Conc in ug/m3, Standard in mg/m3).
bool ExceedsTenPercent(const MyRecord& point, double standard);

// Sorts the points (SortPoints) and sets MaxDistance (the largest distance),
// D10From (the distance of the last exceeding point, 0 when none) and D10To
// (the distance of the first point after it that does not exceed; the last
// exceeding point's own distance when none follows; the first point's
// distance when none exceeds). A pollutant without points keeps 0 in all
// three.
void AnalysePollutant(PResult& pollutant);

// AnalysePollutant for every pollutant of every source.
void AnalyseResults(TResult& results);

// The entry of a source's Pollutants that each pollutant column shows, or
// nullptr where the pollutant was not run for this source: the columns are
// walked in order with a running index into Pollutants, which moves on only
// when the entry's name is the column's.
std::vector<const PResult*> PollutantsByColumn(
    const SResult& source, const std::vector<std::string>& pollutantNames);

// The grade of a source from the pollutants it shows: "一" when one of them
// has Pmax >= 80, D10To >= 5000 and D10To >= the boundary distance; else "二"
// when one has Pmax >= 10, D10To >= 20 and D10To >= the boundary distance;
// else "三". Pmax is compared unrounded.
std::string SourceGrade(
    const SResult& source, const std::vector<std::string>& pollutantNames, double boundaryDistance);

// The best of the grades, "三" when there are none.
std::string OverallGrade(const std::vector<std::string>& grades);

}  // namespace fe
