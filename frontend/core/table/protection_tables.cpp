/*
 * Turns the records of a protection run and the rows of the health distance formula into grids of
 * text cells, addressed by column, then row. The protection grid starts with two fixed columns and
 * grows by one per pollutant, while the health grid has a fixed width and copies its rows as they
 * come.
 */
#include "table/protection_tables.h"

#include <string>

#include "project/project.h"
#include "text/fixed_decimals.h"
#include "text/number_form.h"

namespace fe {

namespace {

// The share of the standard in percent, with two decimals.
std::string Share(const MyRecord& p, double standard) {
  // Conc counts in thousandths of the standard's unit: 45 against a standard of 0.9 gives 45 / 0.9
  // / 10 = 5 percent.
  return FixedDecimals(p.Conc / standard / 10, 2);
}

}  // namespace

Table ProtectionGrid(const TResult& results) {
  Table grid(2, kProtectionGridRows);
  grid.Cell(0, 0) = "序号";
  grid.Cell(1, 0) = "距离(m)";
  grid.Cell(1, 1) = "防护距离(m)";
  for (int r = 1; r < kProtectionGridRows; ++r) grid.Cell(0, r) = std::to_string(r);

  for (const SResult& source : results.Sources) {
    if (source.SourceType != kAreaSource && source.SourceType != kVolumeSource) continue;
    if (source.Count <= 0) continue;
    for (const PResult& pollutant : source.Pollutants) {
      // Taken before the resize, the old column count is the index of the new column, 2 for the
      // first pollutant.
      const int col = grid.ColCount();
      grid.Resize(col + 1, kProtectionGridRows);
      grid.Cell(col, 0) = source.Name + "_" + pollutant.Name;
      grid.Cell(col, 1) = GeneralNumber(pollutant.ProtectionDistance);
      int row = 3;
      for (const MyRecord& p : pollutant.Points) {
        // The maximum goes to row 2 wherever it stands among the points, and does not use up a
        // receptor row.
        if (p.Method == kMethodSimpleMax) {
          grid.Cell(1, 2) = "最大值";
          grid.Cell(col, 2) =
              Share(p, pollutant.Standard) + "%(" + GeneralNumber(p.Distance) + "m)";
        } else if (row < kProtectionGridRows) {  // the grid holds the 108 receptor points
          // The distance column is shared and rewritten by each pollutant, so the rows only line
          // up when all have the same receptors in the same order.
          grid.Cell(1, row) = GeneralNumber(p.Distance);
          grid.Cell(col, row) = Share(p, pollutant.Standard) + "%";
          ++row;
        }
      }
    }
  }
  return grid;
}

Table HealthGrid(const std::vector<HPDRow>& rows) {
  static const char* const kTitles[kHealthGridCols] = {"序号", "污染源", "污染源类型", "污染物",
      "参数A", "参数B", "参数C", "参数D", "卫生防护距离计算值(m)", "卫生防护距离(m)"};
  static_assert(std::tuple_size_v<HPDRow> == kHealthGridCols);
  Table grid(kHealthGridCols, static_cast<int>(rows.size()) + 1);
  // The table was made with the title row alone, so it needs a second row before the "1" can be
  // written.
  if (rows.empty()) {
    grid.Resize(kHealthGridCols, 2);
    grid.Cell(0, 1) = "1";
  }
  for (int c = 0; c < kHealthGridCols; ++c) grid.Cell(c, 0) = kTitles[c];
  for (size_t n = 0; n < rows.size(); ++n)
    for (int c = 0; c < kHealthGridCols; ++c)
      grid.Cell(c, static_cast<int>(n) + 1) = rows[n][static_cast<size_t>(c)];
  return grid;
}

}  // namespace fe
