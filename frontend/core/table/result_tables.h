#pragma once
// What the result views of a main run show: the result grid of one source
// (StringGrid5) with its caption, the statistics grid (StringGrid6) with Pmax,
// D10 and the grade of every source, the description of the overall grade,
// the items of the pollutant choosers, and how the painter colours a cell
// of the result grid.
#include <string>
#include <vector>

#include "results/records.h"
#include "table/table.h"

namespace fe {

// The display switch of the result grid: item 0 concentrations in mg/m3,
// item 1 shares of the standard in percent.
enum class ResultDisplay { Concentration = 0, Share = 1 };

// The result grid of one source: Count + 4 columns; a title row, then one row
// per point of the pollutant with the most points. Row 0: "序号", "算法",
// "相对高度(m)", "距离(m)", then the pollutants' names. Row r: r, the point's
// method, height and distance (general number form), and per pollutant its
// point r's concentration in mg/m3 (general number form) or share in percent
// (two decimals). A pollutant that lacks point r leaves its cell empty.
Table ResultGrid(const SResult& source, ResultDisplay display);

// The caption above it: "计算结果--" + the chosen item's text + the unit.
std::string ResultGridCaption(const std::string& chosenItem, ResultDisplay display);

// The item of the result grid's source chooser for a source: Name + "_" + type.
std::string SourceChooserItem(const std::string& name, const std::string& sourceType);

// The statistics grid: 2 x PollutantCount + 2 columns, SourceCount + 2 rows.
// Row 0 names each pollutant over its two columns and "建议评价等级" in the
// last; row 1 "Pmax(%)" and "D10(m)". From row 2 per source: its name, then
// per pollutant Pmax (two decimals) and D10From-D10To (general number form),
// or "-" in both where the pollutant was not run for it, and the grade.
// boundaryDistances holds each source's distance to the plant boundary.
Table StatisticsGrid(const TResult& results, const std::vector<double>& boundaryDistances);

// The grade of every source (as in the statistics grid's last column).
std::vector<std::string> SourceGrades(
    const TResult& results, const std::vector<double>& boundaryDistances);

// The two lines of the grade description.
std::vector<std::string> GradeMemoLines(const std::string& overallGrade);

// The names of the pollutants run for a source, in order: the items of the
// report viewer's and the chart's pollutant choosers.
std::vector<std::string> RunPollutantNames(const SResult& source);

// The colour the painter fills a result-grid cell with (column 4 or later,
// row 1 or later, outside the selection), from point `row` of pollutant
// col - 4 of the source: its concentration x in mg/m3 against the standard S
// (mg/m3): red when x > S, yellow when x >= 0.8 S, green when x > 0.1 S, none
// otherwise and for a cell whose point does not exist.
enum class ResultCellColour { None, Red, Yellow, Green };
ResultCellColour ResultCellColourOf(const SResult& source, int col, int row);

// The method text the painter draws again in red in column 1.
inline bool IsMaximumMethodCell(int col, int row, const std::string& text) {
  return col == 1 && row >= 1 && text == kMethodSimpleMax;
}

}  // namespace fe
