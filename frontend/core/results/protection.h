#pragma once
// The atmospheric environmental protection distance: the distance from an
// area or volume source beyond which no computed concentration exceeds the
// standard, found from the points of the protection run, and the texts of its
// description (its grid: table/protection_tables.h).
#include <string>
#include <vector>

#include "results/records.h"

namespace fe {

// The protection distance of one pollutant from its points in their sorted
// order (SortPoints): a point exceeds when its concentration in mg/m3
// (Conc / 1000) is above the standard. The distance of the first point after
// the last exceeding one; the last exceeding point's own distance when none
// follows it; 0 when no point exceeds. The summary maximum takes part at its
// own distance.
double ProtectionDistanceOf(const std::vector<MyRecord>& sortedPoints, double standard);

// Sorts every pollutant's points, sets every ProtectionDistance and the
// largest of them as MaxProtectionDistance (0 when all are 0).
void AnalyseProtectionDistance(TResult& results);

// The lines of the result description below the grid.
std::vector<std::string> ProtectionMemoLines(const TResult& results);

// The fixed lines that describe the protection run to the user.
const std::vector<std::string>& ProtectionMethodLines();

// How the painter marks a cell of the protection grid after the grid's own
// drawing of it.
enum class ProtectionCellMark {
  None,
  RedFill,  // fill red and draw the text again in black
  RedText,  // draw the text again in red
};
// A share cell (column 2 or later, row 2 or later) outside the selection is
// filled red when its text up to the first "%" (the whole text without one)
// reads as a number of at least 100; the cell "最大值" of column 1 gets red
// text. The form asks only while a protection run's records are ready.
ProtectionCellMark ProtectionCellMarkOf(int col, int row, const std::string& text, bool selected);

}  // namespace fe
