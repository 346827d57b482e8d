#pragma once
// What the two protection pages' grids show: the shares of the standard at
// every receptor point of the protection run (StringGrid7), and the health
// protection distances worked out from the formula (StringGrid8).
#include <vector>

#include "results/health_protection.h"
#include "results/records.h"
#include "table/table.h"

namespace fe {

// The protection grid: 111 rows; columns 0 and 1 number the rows and show the
// distances, then one column per pollutant of every area or volume source
// that has pollutants, in source and pollutant order. Row 0 holds the titles,
// row 1 the protection distances, row 2 the summary maximum, rows 3 to 110
// the receptor points.
inline constexpr int kProtectionGridRows = 111;
Table ProtectionGrid(const TResult& results);

// The health protection grid: 10 columns, the title row "序号", "污染源",
// "污染源类型", "污染物", "参数A" to "参数D", "卫生防护距离计算值(m)",
// "卫生防护距离(m)", then the rows as HPDRows gives them. Without rows: the
// title row and an empty first row numbered "1", as the page starts.
inline constexpr int kHealthGridCols = 10;
Table HealthGrid(const std::vector<HPDRow>& rows);

}  // namespace fe
