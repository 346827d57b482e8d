/*
 * Builds what the result pages show from the records of a finished run: the point grid of one
 * source, the statistics of all sources with their grades, and the captions, names and cell
 * colours that go with them. The records are only read. The point grid and the colour lookup share
 * one layout, four leading columns and one title row, so a change to it has to be made in both.
 */
#include "table/result_tables.h"

#include <algorithm>

#include "results/analysis.h"
#include "text/fixed_decimals.h"
#include "text/number_form.h"

namespace fe {

namespace {
// Conc is in thousandths of the standard's unit, so 30 against a standard of 0.2 gives 30 / 0.2 /
// 10 = 15 percent.
double SharePercent(const MyRecord& p, double standard) { return p.Conc / standard / 10; }
}  // namespace

Table ResultGrid(const SResult& source, ResultDisplay display) {
  size_t rows = 0;
  // The longest point list sets the height; a pollutant with fewer points leaves its lower cells
  // unwritten.
  for (const auto& p : source.Pollutants) rows = std::max(rows, p.Points.size());
  Table t(static_cast<int>(source.Pollutants.size()) + 4, static_cast<int>(rows) + 1);
  t.Cell(0, 0) = "序号";
  t.Cell(1, 0) = "算法";
  t.Cell(2, 0) = "相对高度(m)";
  t.Cell(3, 0) = "距离(m)";
  for (size_t c = 0; c < source.Pollutants.size(); ++c) {
    const PResult& p = source.Pollutants[c];
    const int col = static_cast<int>(c) + 4;
    t.Cell(col, 0) = p.Name;
    for (size_t i = 0; i < p.Points.size(); ++i) {
      const MyRecord& point = p.Points[i];
      const int row = static_cast<int>(i) + 1;
      // These four columns are shared: each pollutant writes them again and the last one with this
      // row stands, so the points of all pollutants must run in the same order.
      t.Cell(0, row) = std::to_string(row);
      t.Cell(1, row) = point.Method;
      t.Cell(2, row) = GeneralNumber(point.RelHeight);
      t.Cell(3, row) = GeneralNumber(point.Distance);
      t.Cell(col, row) = display == ResultDisplay::Concentration
                             ? GeneralNumber(point.Conc / 1000)
                             : FixedDecimals(SharePercent(point, p.Standard), 2);
    }
  }
  return t;
}

std::string ResultGridCaption(const std::string& chosenItem, ResultDisplay display) {
  return "计算结果--" + chosenItem +
         (display == ResultDisplay::Concentration ? ":浓度(mg/m^3)" : ":占标率(%)");
}

std::string SourceChooserItem(const std::string& name, const std::string& sourceType) {
  return name + "_" + sourceType;
}

std::vector<std::string> SourceGrades(
    const TResult& results, const std::vector<double>& boundaryDistances) {
  std::vector<std::string> grades;
  // Distances are matched to sources by index, and a source beyond the end of the list gets 0.
  // There is one grade per source, in source order, which StatisticsGrid relies on when it indexes
  // them by row.
  for (size_t i = 0; i < results.Sources.size(); ++i)
    grades.push_back(SourceGrade(results.Sources[i], results.PollutantNames,
        i < boundaryDistances.size() ? boundaryDistances[i] : 0));
  return grades;
}

Table StatisticsGrid(const TResult& results, const std::vector<double>& boundaryDistances) {
  const int pollutants = static_cast<int>(results.PollutantNames.size());
  const int sources = static_cast<int>(results.Sources.size());
  // One name column, two columns per pollutant and a last one for the grade, under two title rows.
  // Two pollutants give 6 columns: 1 and 2 for the first, 3 and 4 for the second, 5 for the grade.
  Table t(2 * pollutants + 2, sources + 2);
  for (int p = 1; p <= pollutants; ++p) {
    t.Cell(2 * p - 1, 0) = t.Cell(2 * p, 0) = results.PollutantNames[static_cast<size_t>(p - 1)];
    t.Cell(2 * p - 1, 1) = "Pmax(%)";
    t.Cell(2 * p, 1) = "D10(m)";
  }
  t.Cell(2 * pollutants + 1, 0) = "建议评价等级";
  const auto grades = SourceGrades(results, boundaryDistances);
  for (int i = 0; i < sources; ++i) {
    const SResult& s = results.Sources[static_cast<size_t>(i)];
    const int row = i + 2;
    t.Cell(0, row) = static_cast<size_t>(i) < results.SourceNames.size()
                         ? results.SourceNames[static_cast<size_t>(i)]
                         : s.Name;
    const auto shown = PollutantsByColumn(s, results.PollutantNames);
    for (int p = 1; p <= pollutants; ++p) {
      // Null when this source has no result for the pollutant of the column; both of its cells
      // then show "-".
      const PResult* r = shown[static_cast<size_t>(p - 1)];
      t.Cell(2 * p - 1, row) = r ? FixedDecimals(r->Pmax, 2) : "-";
      t.Cell(2 * p, row) = r ? GeneralNumber(r->D10From) + "-" + GeneralNumber(r->D10To) : "-";
    }
    t.Cell(2 * pollutants + 1, row) = grades[static_cast<size_t>(i)];
  }
  return t;
}

std::vector<std::string> GradeMemoLines(const std::string& overallGrade) {
  return {"建议本次大气环境影响评价等级为：" + overallGrade + "级", "详细情况见数据统计结果"};
}

std::vector<std::string> RunPollutantNames(const SResult& source) {
  std::vector<std::string> names;
  for (const auto& p : source.Pollutants) names.push_back(p.Name);
  return names;
}

ResultCellColour ResultCellColourOf(const SResult& source, int col, int row) {
  // Turns away the leading columns and the title row, and with them negative indexes, which the
  // casts below would make huge.
  if (col < 4 || row < 1) return ResultCellColour::None;
  const size_t c = static_cast<size_t>(col - 4), r = static_cast<size_t>(row - 1);
  if (c >= source.Pollutants.size() || r >= source.Pollutants[c].Points.size())
    return ResultCellColour::None;
  const double x = source.Pollutants[c].Points[r].Conc / 1000;
  const double s = source.Pollutants[c].Standard;
  // The tests run from the highest band down, so each sees only what the ones above left. With a
  // standard of 0.5, a Conc of 600 becomes 0.6 and is red, 450 is yellow, 60 is green and 40 has
  // no colour.
  if (x > s) return ResultCellColour::Red;
  if (x >= 0.8 * s) return ResultCellColour::Yellow;
  if (x > 0.1 * s) return ResultCellColour::Green;
  return ResultCellColour::None;
}

}  // namespace fe
