#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "physics/area_directions.h"
#include "state.h"

namespace {

using namespace tv;

void set_case(bool rural, int32_t kstab, float aspect) {
  reset_state();
  OPTSW.RURAL = rural;
  OPTSW.URBAN = !rural;
  METPAR.KSTAB = kstab;
  DIRAXS.ASPECT = aspect;
  AREASW.NEWASP = true;
}

struct LookupCase {
  const char* what;
  bool rural;
  int32_t kstab;
  float aspect, xr;
  int32_t iasp, idist, iang1, iang2;
};

// Aspect ratios and scaled distances equal to axis values are written as the
// same decimal as the axis, so both are the same 32-bit value and select the
// cell that begins there.
TEST(AreaDirections, LookupCases) {
  const LookupCase cases[] = {
      {"rural A square near the centre", true, 1, 1.0f, 0.005f, 1, 1, 39, 45},
      {"rural D on both axis values", true, 4, 2.0f, 1.0f, 11, 29, 11, 24},
      {"rural D inside a cell", true, 4, 1.5f, 0.3f, 6, 15, 28, 30},
      {"rural F square at the centre", true, 6, 1.0f, 0.0f, 1, 1, 42, 45},
      {"rural D beyond the last row", true, 4, 3.0f, 30.0f, 13, 56, 1, 2},
      {"rural D aspect 10 at 0.5", true, 4, 10.0f, 0.5f, 22, 19, 0, 0},
      {"rural D far corner", true, 4, 10.0f, 25.0f, 22, 56, 0, 0},
      {"rural D last row exactly", true, 4, 10.0f, 20.0f, 22, 56, 0, 0},
      {"rural D just below the last row", true, 4, 2.0f, 19.99f, 11, 55, 0, 45},
      {"receptor behind the centre clamps to row 1", true, 1, 1.0f, -0.5f, 1, 1, 39, 45},
      {"aspect just below an axis value", true, 4, 1.9999f, 1.0f, 10, 29, 16, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    set_case(c.rural, c.kstab, c.aspect);
    float xr = c.xr;
    ARDIRS(xr);
    EXPECT_EQ(DIRRNG.IASP, c.iasp);
    EXPECT_EQ(DIRRNG.IDIST, c.idist);
    EXPECT_EQ(DIRRNG.IANG1, c.iang1);
    EXPECT_EQ(DIRRNG.IANG2, c.iang2);
    EXPECT_FALSE(AREASW.NEWASP);
    EXPECT_EQ(xr, c.xr);
  }
}

TEST(AreaDirections, EntriesAroundTheLookupPoint) {
  struct Entry {
    int32_t t, r, c, deg;
  };
  const Entry pinned[] = {
      {1, 1, 1, 45},
      {1, 1, 2, 39},
      {1, 2, 1, 45},
      {1, 2, 2, 39},
      {4, 29, 11, 16},
      {4, 29, 12, 11},
      {4, 30, 11, 24},
      {4, 30, 12, 21},
      {4, 15, 6, 30},
      {4, 15, 7, 28},
      {4, 16, 6, 30},
      {4, 16, 7, 28},
      {4, 56, 13, 1},
      {4, 56, 14, 2},
      {4, 19, 22, 0},
      {4, 20, 22, 0},
      {4, 56, 22, 0},
  };
  for (const auto& e : pinned)
    EXPECT_EQ(ANGENT(e.t, e.r, e.c), e.deg) << e.t << " " << e.r << " " << e.c;
  int32_t lo = 45, hi = 0;
  for (int r : {1, 2})
    for (int c : {1, 2}) {
      lo = std::min(lo, ANGENT(6, r, c));
      hi = std::max(hi, ANGENT(6, r, c));
    }
  EXPECT_EQ(lo, 42);
  EXPECT_EQ(hi, 45);
}

TEST(AreaDirections, KnownRowsAreKept) {
  using Row = std::array<int32_t, 22>;
  const std::tuple<int32_t, int32_t, Row> rows[] = {
      {1, 1, {45, 39, 34, 28, 24, 20, 5, 5, 5, 5, 5, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {4, 29, {45, 41, 37, 34, 31, 28, 25, 23, 21, 18, 16, 11, 0, 0, 0, 0, 0, 0, 3, 0, 2, 2}},
      {4, 30, {45, 41, 37, 34, 31, 28, 25, 24, 24, 24, 24, 21, 18, 15, 13, 11, 10, 8, 2, 0, 0, 0}},
      {10, 1, {45, 41, 38, 35, 33, 30, 28, 26, 24, 22, 20, 14, 8, 7, 3, 1, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [t, r, row] : rows)
    for (int32_t c = 1; c <= 22; ++c)
      EXPECT_EQ(ANGENT(t, r, c), row[c - 1]) << t << " " << r << " " << c;
}

// Table t, row r, column c is entry ((t-1)*56 + (r-1))*22 + c counted from 1:
// the 22 entries of a row, the 56 rows of a table and the ten tables follow one
// another; every entry is a whole degree from 0 to 45.
TEST(AreaDirections, TableLayout) {
  EXPECT_EQ(DIRTAB.ANGTAB.size(), 12321u);
  EXPECT_EQ(DIRTAB.ANGTAB[1], 45);                       // table 1, row 1, column 1
  EXPECT_EQ(DIRTAB.ANGTAB[12], 1);                       // table 1, row 1, column 12
  EXPECT_EQ(DIRTAB.ANGTAB[23 + 1], 39);                  // table 1, row 2, column 2
  EXPECT_EQ(DIRTAB.ANGTAB[(3 * 56 + 28) * 22 + 19], 3);  // table 4, row 29, column 19
  EXPECT_EQ(DIRTAB.ANGTAB[(9 * 56 + 0) * 22 + 13], 8);   // table 10, row 1, column 13
  for (int32_t t = 1; t <= 10; ++t)
    for (int32_t r = 1; r <= 56; ++r)
      for (int32_t c = 1; c <= 22; ++c) {
        const int32_t v = ANGENT(t, r, c);
        ASSERT_EQ(v, DIRTAB.ANGTAB[((t - 1) * 56 + (r - 1)) * 22 + c]);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 45);
      }
}

// Column 1 (a square area) holds 45 in most rows: 29 rows in table 7 (urban A
// and B), 52 in tables 6 and 10 (rural F, urban E and F), between the two in
// the other tables.
TEST(AreaDirections, SquareColumnHolds45InMostRows) {
  for (int32_t t = 1; t <= 10; ++t) {
    int32_t n = 0;
    for (int32_t r = 1; r <= 56; ++r) n += ANGENT(t, r, 1) == 45;
    if (t == 7) {
      EXPECT_EQ(n, 29) << t;
    } else if (t == 6 || t == 10) {
      EXPECT_EQ(n, 52) << t;
    } else {
      EXPECT_GT(n, 29) << t;
      EXPECT_LT(n, 52) << t;
    }
  }
}

TEST(AreaDirections, Axes) {
  EXPECT_EQ(DIRAXS.ASPAXS[1], 1.0f);
  EXPECT_EQ(DIRAXS.ASPAXS[11], 2.0f);
  EXPECT_EQ(DIRAXS.ASPAXS[22], 10.0f);
  EXPECT_EQ(DIRAXS.DSTAXS[1], 0.0f);
  EXPECT_EQ(DIRAXS.DSTAXS[15], 0.3f);
  EXPECT_EQ(DIRAXS.DSTAXS[29], 1.0f);
  EXPECT_EQ(DIRAXS.DSTAXS[56], 20.0f);
  EXPECT_TRUE(std::is_sorted(DIRAXS.ASPAXS.begin() + 1, DIRAXS.ASPAXS.end()));
  EXPECT_TRUE(std::is_sorted(DIRAXS.DSTAXS.begin() + 1, DIRAXS.DSTAXS.end()));
}

// Urban classes share tables: A with B, E with F; rural classes have one each.
TEST(AreaDirections, TableBySettingAndClass) {
  const int32_t rural_tables[] = {1, 2, 3, 4, 5, 6}, urban_tables[] = {7, 7, 8, 9, 10, 10};
  for (int32_t k = 1; k <= 6; ++k) {
    set_case(true, k, 1.0f);
    EXPECT_EQ(direction_table(), rural_tables[k - 1]) << k;
    set_case(false, k, 1.0f);
    EXPECT_EQ(direction_table(), urban_tables[k - 1]) << k;
  }
  auto range = [](bool rural, int32_t k, float xr) {
    set_case(rural, k, 1.0f);
    ARDIRS(xr);
    return std::pair{DIRRNG.IANG1, DIRRNG.IANG2};
  };
  EXPECT_EQ(range(false, 1, 0.0f), range(false, 2, 0.0f));
  EXPECT_EQ(range(false, 5, 0.0f), range(false, 6, 0.0f));
  // Rural A and F differ at the centre of a square: 39-45 and 42-45.
  EXPECT_EQ(range(true, 1, 0.0f), (std::pair{39, 45}));
  EXPECT_EQ(range(true, 6, 0.0f), (std::pair{42, 45}));
  // Urban E and F share the table whose last column narrows to 0 from 15 to 20
  // half lengths; urban D has its own table, which searches every direction.
  auto range10 = [](int32_t k) {
    set_case(false, k, 10.0f);
    float xr = 17.0f;
    ARDIRS(xr);
    return std::pair{DIRRNG.IANG1, DIRRNG.IANG2};
  };
  EXPECT_EQ(range10(5), (std::pair{0, 0}));
  EXPECT_EQ(range10(6), (std::pair{0, 0}));
  EXPECT_EQ(range10(4), (std::pair{0, 45}));
  // Rural D reads its own table, not the urban one: at 1.0 and aspect 2, 11-24.
  set_case(true, 4, 2.0f);
  float xr = 1.0f;
  ARDIRS(xr);
  EXPECT_EQ(DIRRNG.IANG1, 11);
  set_case(false, 4, 2.0f);
  ARDIRS(xr);
  EXPECT_EQ(DIRRNG.IANG1, 0);
}

TEST(AreaDirections, AspectColumnIsReusedUntilNewDimensions) {
  set_case(true, 4, 2.0f);
  float xr = 1.0f;
  ARDIRS(xr);
  EXPECT_EQ(DIRRNG.IASP, 11);
  DIRAXS.ASPECT = 10.0f;  // changed without NEWASP: the column stays
  ARDIRS(xr);
  EXPECT_EQ(DIRRNG.IASP, 11);
  EXPECT_EQ(DIRRNG.IANG1, 11);
  EXPECT_EQ(DIRRNG.IANG2, 24);
  AREASW.NEWASP = true;
  ARDIRS(xr);
  EXPECT_EQ(DIRRNG.IASP, 22);
  EXPECT_FALSE(AREASW.NEWASP);
}

// Where no value is known the table must not narrow the search: every cell that
// a lookup can take spans 0 to 45, except the cells listed here, whose entries
// are all known or whose range was checked against a search through every
// direction (see the direction-check test of the area integration).
TEST(AreaDirections, UnknownCellsSearchEveryDirection) {
  const std::set<std::tuple<int32_t, int32_t, int32_t>> narrowed = {
      {1, 1, 1},
      {6, 1, 1},
      {4, 15, 6},
      {4, 19, 22},
      {4, 56, 13},  // all entries known
      // one known entry and one or three chosen (checked in the area integration tests)
      {1, 1, 2},
      {1, 55, 22},
      {10, 55, 22},
      {4, 28, 22},
      {4, 56, 12},
      {4, 56, 14},
      {4, 56, 21},
  };
  for (int32_t t = 1; t <= 10; ++t) {
    for (int32_t r = 1; r <= 56; ++r) {
      for (int32_t c = 1; c <= 22; ++c) {
        if (t == 4 && r == 29) continue;   // both rows known
        if (r == 56 && c == 22) continue;  // the single far corner: 0 in every table
        const int32_t r2 = std::min(r + 1, 56), c2 = std::min(c + 1, 22);
        const int32_t lo =
            std::min({ANGENT(t, r, c), ANGENT(t, r, c2), ANGENT(t, r2, c), ANGENT(t, r2, c2)});
        const int32_t hi =
            std::max({ANGENT(t, r, c), ANGENT(t, r, c2), ANGENT(t, r2, c), ANGENT(t, r2, c2)});
        if (narrowed.count({t, r, c})) {
          EXPECT_FALSE(lo == 0 && hi == 45) << "listed without need: " << t << " " << r << " " << c;
          continue;
        }
        EXPECT_TRUE(lo == 0 && hi == 45)
            << "table " << t << " row " << r << " column " << c << ": " << lo << "-" << hi;
      }
    }
    EXPECT_EQ(ANGENT(t, 56, 22), 0);
  }
}

}  // namespace
