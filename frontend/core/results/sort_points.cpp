/*
 * Orders a pollutant's points in place, comparing each position with all later ones, so the cost
 * grows quadratically.
 */
#include "results/sort_points.h"

#include <utility>

namespace fe {

void SortPoints(std::vector<MyRecord>& points) {
  const size_t n = points.size();
  for (size_t k = 0; k + 1 < n; ++k)
    for (size_t v = k + 1; v < n; ++v)
      if (points[v].Distance < points[k].Distance && points[k].Method != kMethodComplex)
        std::swap(points[k], points[v]);
}

}  // namespace fe
