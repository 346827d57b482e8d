// ARDIRS and its constant data: the axes of the direction table and ANGTAB.
#include "physics/area_directions.h"

#include <algorithm>
#include <array>

#include "state.h"

namespace tv {

const std::array<float, 23> DIRAXS_t::ASPAXS = {0.0f,  // slot 0 unused
    1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f,
    5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f};

const std::array<float, 57> DIRAXS_t::DSTAXS = {0.0f,  // slot 0 unused
    0.0f, 0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f, 0.09f, 0.1f, 0.15f, 0.2f, 0.25f,
    0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f,
    1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f,
    6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 20.0f};

namespace {

constexpr int32_t entry_number(int32_t t, int32_t r, int32_t c) {
  return ((t - 1) * kAngRows + (r - 1)) * kAngCols + c;
}

using Row = std::array<int32_t, kAngCols>;

// Known rows of the table: (setting, class, scaled distance of the row).
constexpr Row kRural_A_0_0 = {
    45, 39, 34, 28, 24, 20, 5, 5, 5, 5, 5, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Row kRural_D_1_0 = {
    45, 41, 37, 34, 31, 28, 25, 23, 21, 18, 16, 11, 0, 0, 0, 0, 0, 0, 3, 0, 2, 2};
constexpr Row kRural_D_1_1 = {
    45, 41, 37, 34, 31, 28, 25, 24, 24, 24, 24, 21, 18, 15, 13, 11, 10, 8, 2, 0, 0, 0};
constexpr Row kUrban_EF_0_0 = {
    45, 41, 38, 35, 33, 30, 28, 26, 24, 22, 20, 14, 8, 7, 3, 1, 0, 0, 0, 0, 0, 0};

// Known single entries: table, row, column, direction.
struct Known {
  int32_t t, r, c, deg;
};
constexpr std::array<Known, 15> kKnown = {{
    {1, 2, 1, 45}, {1, 2, 2, 39},                                    // rural A, near the centre
    {4, 15, 6, 30}, {4, 15, 7, 28}, {4, 16, 6, 30}, {4, 16, 7, 28},  // rural D, 0.3
    {4, 19, 22, 0}, {4, 20, 22, 0},                                  // rural D, aspect 10 at 0.5
    {4, 56, 13, 1}, {4, 56, 14, 2}, {4, 56, 22, 0},                  // rural D, far away
    {6, 1, 1, 45}, {6, 1, 2, 42}, {6, 2, 1, 45}, {6, 2, 2, 42},      // rural F, near the centre
}};

// Where no value is known, the entries alternate between 0 and 45 along every
// row and down the last column, so that every group of neighbouring entries
// that a lookup takes (four, or two along the last row and column) holds both 0
// and 45 and the search tries every direction: a wider search costs time, a
// narrower one can miss the maximum (the best direction moves with the size of
// the area and the release height, not only with the scaled distance and the
// aspect ratio). The single far corner entry is 0 in every table, as it is known
// for rural class D; far away every direction gives the same concentration
// within the accuracy of the integration.
//
// Next to known entries the alternation is shifted so that the groups stay
// wide; where a group holds a known entry and only one other, that one is
// chosen so that the group still takes in the best direction of a search over
// every direction (checked for a range of area sizes and release heights):
//  - rural A, row 2 from column 3, so that aspect 1.1-1.2 at the centre
//    searches 0-39; its last column from row 2, so that aspect 10 at the
//    centre searches every direction; at aspect 10 from 15 to 20 half lengths
//    the search then takes 0 only;
//  - urban E/F, last column from row 2, likewise;
//  - rural D, the last column above the known 0 at row 19, and the far row
//    from column 15 (aspect 3.5 and more at 20 half lengths or more: 0-2, and 0
//    at aspect 9 and more).
//
// The square column (aspect 1.0) holds 45 in most rows: 29 rows of urban A/B
// and 52 of rural F and urban E/F are known; the other tables take counts
// between the two. Column 2 alternates down the rows, so the groups of the
// square column hold 0 and 45 whatever column 1 holds, except next to the
// entries of column 2 that are known or chosen: below the second row of rural
// A and F and below row 30 of rural D column 1 holds 0, so that those groups
// stay wide. The other entries that are not 45 are a run of far rows just
// before the last; the last row stays 45, since its group is only (56, 1) and
// (56, 2), and (56, 2) is 0.
constexpr std::array<int32_t, 11> kSquare45 = {0, 33, 37, 41, 45, 49, 52, 29, 37, 45, 52};

constexpr std::array<int32_t, 12321> build_angtab() {
  std::array<int32_t, 12321> a{};
  auto alternate = [](int32_t i, int32_t phase) { return (i + phase) % 2 == 1 ? 45 : 0; };
  for (int32_t t = 1; t <= kAngTables; ++t)
    for (int32_t r = 1; r <= kAngRows; ++r)
      for (int32_t c = 1; c <= kAngCols; ++c) a[entry_number(t, r, c)] = alternate(r + c, 0);
  for (int32_t c = 3; c <= 21; ++c) a[entry_number(1, 2, c)] = alternate(2 + c, 1);
  for (int32_t t : {1, 10})
    for (int32_t r = 2; r <= 55; ++r) a[entry_number(t, r, kAngCols)] = alternate(r, 1);
  for (int32_t r = 1; r <= 18; ++r) a[entry_number(4, r, kAngCols)] = alternate(r, 1);
  for (int32_t c = 15; c <= 21; ++c) a[entry_number(4, kAngRows, c)] = alternate(c, 1);
  for (int32_t t = 1; t <= kAngTables; ++t) a[entry_number(t, kAngRows, kAngCols)] = 0;
  for (int32_t t = 1; t <= kAngTables; ++t) {
    const int32_t kept_open = t == 1 || t == 6 ? 3 : t == 4 ? 31 : 0;
    int32_t others = kAngRows - kSquare45[t] - (kept_open > 0 ? 1 : 0);
    for (int32_t r = 1; r <= kAngRows; ++r) a[entry_number(t, r, 1)] = 45;
    if (kept_open > 0) a[entry_number(t, kept_open, 1)] = 0;
    for (int32_t r = kAngRows - 1; others > 0; --r) {
      if (r == kept_open) continue;
      a[entry_number(t, r, 1)] = 0;
      --others;
    }
  }
  auto put_row = [&a](int32_t t, int32_t r, const Row& row) {
    for (int32_t c = 1; c <= kAngCols; ++c) a[entry_number(t, r, c)] = row[c - 1];
  };
  put_row(1, 1, kRural_A_0_0);
  put_row(4, 29, kRural_D_1_0);
  put_row(4, 30, kRural_D_1_1);
  put_row(10, 1, kUrban_EF_0_0);
  for (const Known& k : kKnown) a[entry_number(k.t, k.r, k.c)] = k.deg;
  return a;
}

}  // namespace

const std::array<int32_t, 12321> DIRTAB_t::ANGTAB = build_angtab();

int32_t ANGENT(int32_t t, int32_t r, int32_t c) { return DIRTAB.ANGTAB[entry_number(t, r, c)]; }

int32_t direction_table() {
  static constexpr std::array<int32_t, 7> kUrbanTable = {0, 7, 7, 8, 9, 10, 10};
  return OPTSW.URBAN ? kUrbanTable[METPAR.KSTAB] : METPAR.KSTAB;
}

void ARDIRS(float& XR) {
  // Index of the cell that begins at or below the value: one less than the
  // first axis value above it, or the last index when none is above.
  auto cell = [](const auto& axis, int32_t n, float v) {
    int32_t i = n;
    for (int32_t k = 1; k <= n; ++k) {
      if (axis[k] > v) {
        i = k - 1;
        break;
      }
    }
    // A value below the first axis value (a receptor at or behind the
    // centre) takes the first cell rather than reading outside the table.
    return std::max(i, int32_t{1});
  };
  if (AREASW.NEWASP) {
    DIRRNG.IASP = cell(DIRAXS.ASPAXS, kAngCols, DIRAXS.ASPECT);
    AREASW.NEWASP = false;
  }
  DIRRNG.IDIST = cell(DIRAXS.DSTAXS, kAngRows, XR);

  const int32_t t = direction_table();
  const int32_t r = DIRRNG.IDIST, c = DIRRNG.IASP;
  const int32_t r2 = r < kAngRows ? r + 1 : r;
  const int32_t c2 = c < kAngCols ? c + 1 : c;
  const std::array<int32_t, 4> e = {
      ANGENT(t, r, c), ANGENT(t, r, c2), ANGENT(t, r2, c), ANGENT(t, r2, c2)};
  DIRRNG.IANG1 = *std::min_element(e.begin(), e.end());
  DIRRNG.IANG2 = *std::max_element(e.begin(), e.end());
}

}  // namespace tv
