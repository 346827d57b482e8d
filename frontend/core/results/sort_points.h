#pragma once
// The order in which the result views and the protection distances read a
// pollutant's points.
#include <vector>

#include "results/records.h"

namespace fe {

// Sorts by distance with an exchange sort: for every position k and every
// later position v, the points swap when v is nearer than k and k is not a
// valley (complex-terrain) point. A valley point therefore never moves towards
// the end: valley points read before nearer simple-terrain points stay ahead
// of them. Points of equal distance keep no particular order beyond what the
// exchanges give.
void SortPoints(std::vector<MyRecord>& points);

}  // namespace fe
