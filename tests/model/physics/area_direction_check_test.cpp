// The direction table narrows the search of an area source to a range of
// directions. Where the table holds a known entry and the range of a lookup
// cell could not be kept at 0-45, the other entries of the cell were chosen;
// this checks, with the model's own integration, that the narrowed search of
// those cells finds the maximum of a search through every direction from 0 to
// 45 degrees, for areas from 50 m to 2 km and ground-level and raised releases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "area_case.h"
#include "physics/area_directions.h"
#include "physics/area_integration.h"
#include "state.h"

namespace {

using namespace tv;
using namespace tv::test;

// The class and setting of a direction table.
void table_case(int32_t table, float hs) {
  static constexpr int32_t kUrbanClass[] = {0, 0, 0, 0, 0, 0, 0, 1, 3, 4, 5};
  const bool rural = table <= 6;
  area_case(rural ? table : kUrbanClass[table], rural, hs, -1.0f);
}

struct Cell {
  int32_t t, r, c;
  double loss;  // largest relative shortfall of the narrowed search allowed
};

TEST(AreaDirectionCheck, ChosenCellsKeepTheMaximum) {
  // Loss bounds, for the sizes and heights checked here: far away the
  // directions differ by less than 5.0E-4; the one cell near the centre of a
  // nearly square area misses 40-45 degrees, which a small raised area prefers
  // by a quarter of a per cent here. Beyond these cases the losses grow: up to
  // 6 % in that cell for a 50 m area released at 30 m (its other free choice,
  // a range of 34-45, misses the directions below 34 by up to 2 %, about as
  // often), and a few per cent in the far cells for sides of 20-30 m, where a
  // side shorter than 1.0E-4 km in u, which the integration drops, makes the
  // concentration jump from one direction to the next.
  const Cell cells[] = {
      {1, 1, 2, 3e-3},
      {1, 55, 22, 5e-4},
      {10, 55, 22, 5e-4},
      {4, 28, 22, 5e-4},
      {4, 56, 12, 5e-4},
      {4, 56, 14, 5e-4},
      {4, 56, 21, 5e-4},
      {1, 56, 22, 5e-4},
      {4, 56, 22, 5e-4},
      {6, 56, 22, 5e-4},
      {7, 56, 22, 5e-4},
      {10, 56, 22, 5e-4},
  };
  for (const Cell& cell : cells) {
    const float a0 = DIRAXS.ASPAXS[cell.c];
    const float a1 = cell.c < kAngCols ? DIRAXS.ASPAXS[cell.c + 1] : 10.0f;
    const float x0 = DIRAXS.DSTAXS[cell.r];
    const float x1 = cell.r < kAngRows ? DIRAXS.DSTAXS[cell.r + 1] : 60.0f;
    for (double fa : {0.0, 0.5, 0.99})
      for (double fx : {0.0, 0.5, 0.99})
        for (float L : {50.0f, 300.0f, 2000.0f})
          for (float hs : {0.0f, 10.0f}) {
            const float asp = std::min(r32(a0 + (a1 - a0) * fa), 10.0f);
            float xr = r32(x0 + (x1 - x0) * fx);
            table_case(cell.t, hs);
            const float X = r32(xr * 0.5 * L);
            const float W = r32(L / asp);
            float full = 0;
            std::array<float, 46> conc{};
            for (int32_t d = 0; d <= 45; ++d) {
              rectangle(L, W, float(d));
              full = std::max(full, conc[d] = area_conc(X));
            }
            DIRAXS.ASPECT = asp;
            AREASW.NEWASP = true;
            ARDIRS(xr);
            ASSERT_EQ(DIRRNG.IDIST, cell.r);
            ASSERT_EQ(DIRRNG.IASP, cell.c);
            float narrowed = 0;
            for (int32_t d = DIRRNG.IANG1; d <= DIRRNG.IANG2; ++d)
              narrowed = std::max(narrowed, conc[d]);
            ASSERT_GT(full, 0.0f);
            EXPECT_LE((full - narrowed) / full, cell.loss)
                << "table " << cell.t << " row " << cell.r << " column " << cell.c << ": aspect "
                << asp << ", " << xr << " half lengths, side " << L << " m, height " << hs << " m";
          }
  }
}

}  // namespace
