// A second, independent computation of the meteorology loop's result for a
// rural volume source on flat or elevated terrain, written straight from the
// formulas of the release height, the rural dispersion laws with their virtual
// distances, the mixing height and the concentration kernel (ground-level
// receptor), with every stored value rounded to 32 bits. It checks MAXMET
// through the real physics, and the rows of the volume-source fixtures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "drivers/maxmet.h"
#include "format/format.h"
#include "sources.h"
#include "state.h"

namespace {

using tv::r32;

struct Ref {
  float conc, us, zi, sy, sz;
};

struct Row {
  float lower, upper, a, b;
};

// Rural sigma-z rows (km) of one class: the first row whose upper bound is at
// least x, the last one beyond.
Row sz_row(int k, float x) {
  static const Row A[] = {{0, .10f, 122.8f, .9447f}, {.10f, .15f, 158.08f, 1.0542f},
      {.15f, .20f, 170.22f, 1.0932f}, {.20f, .25f, 179.52f, 1.1262f},
      {.25f, .30f, 217.41f, 1.2644f}, {.30f, .40f, 258.89f, 1.4094f},
      {.40f, .50f, 346.75f, 1.7283f}, {.50f, 100, 453.85f, 2.1166f}};
  static const Row B[] = {
      {0, .20f, 90.673f, .93198f}, {.20f, .40f, 98.483f, .98332f}, {.40f, 100, 109.30f, 1.0971f}};
  static const Row C[] = {{0, 100, 61.141f, .91465f}};
  static const Row D[] = {{0, .30f, 34.459f, .86974f}, {.30f, 1.0f, 32.093f, .81066f},
      {1.0f, 3.0f, 32.093f, .64403f}, {3.0f, 10, 33.504f, .60486f}, {10, 30, 36.650f, .56589f},
      {30, 100, 44.053f, .51179f}};
  static const Row E[] = {{0, .10f, 24.260f, .83660f}, {.10f, .30f, 23.331f, .81956f},
      {.30f, 1.0f, 21.628f, .75660f}, {1.0f, 2.0f, 21.628f, .63077f},
      {2.0f, 4.0f, 22.534f, .57154f}, {4.0f, 10, 24.703f, .50527f}, {10, 20, 26.970f, .46713f},
      {20, 40, 35.420f, .37615f}, {40, 100, 47.618f, .29592f}};
  static const Row F[] = {{0, .20f, 15.209f, .81558f}, {.20f, .70f, 14.457f, .78407f},
      {.70f, 1.0f, 13.953f, .68465f}, {1.0f, 2.0f, 13.953f, .63227f},
      {2.0f, 3.0f, 14.823f, .54503f}, {3.0f, 7.0f, 16.187f, .46490f}, {7.0f, 15, 17.836f, .41507f},
      {15, 30, 22.651f, .32681f}, {30, 60, 27.074f, .27436f}, {60, 100, 34.219f, .21716f}};
  const Row* rows[] = {nullptr, A, B, C, D, E, F};
  const int n[] = {0, 8, 3, 1, 6, 9, 10};
  for (int i = 0; i < n[k]; ++i)
    if (rows[k][i].upper >= x) return rows[k][i];
  return rows[k][n[k] - 1];
}

// Gaussian term exp(-(z/sz)^2/2), or 0 at an argument of -50 or below.
double e(float sz, double z) {
  const float arg = r32(-(0.5 / (double(sz) * sz)) * z * z);
  return arg > -50.0f ? std::exp(double(arg)) : 0.0;
}

// Rural volume source, ground-level receptor, one class and one wind speed.
Ref volume(int k, float uref, float x, float hs, float zt, float syinit, float szinit, float q) {
  static const float c[] = {0, 24.1667f, 18.333f, 12.5f, 8.333f, 6.25f, 4.1667f};
  static const float d[] = {0, 2.5334f, 1.8096f, 1.0857f, 0.72382f, 0.54287f, 0.36191f};
  static const float p[] = {0, 0.07f, 0.07f, 0.10f, 0.15f, 0.35f, 0.55f};
  static const float ryp[] = {
      0, 0.004781486f, 0.006474168f, 0.009684292f, 0.014649868f, 0.019584803f, 0.029481132f};
  static const float ryq[] = {
      0, 1.1235955f, 1.1086475f, 1.0905125f, 1.0881393f, 1.0857763f, 1.0881393f};
  if (x > 50000.0f && uref < 2.0f) uref = 2.0f;
  Ref r{};
  r.us = hs >= 10.0f ? r32(uref * std::pow(double(hs) / 10.0f, double(p[k]))) : uref;
  if (r.us < 1.0f) r.us = 1.0f;
  float heff = r32(double(hs) - zt);
  r.zi = r32(320.0f * double(uref));
  if (r.zi > 10000.0f) r.zi = 10000.0f;
  if (double(heff) + 1.0f > r.zi) r.zi = r32(double(heff) + 1.0f);
  if (k >= 5) r.zi = 10000.0f;
  if (heff < 1.0E-10f) heff = 0.0f;

  // Lateral: the virtual distance at which the law reaches the initial size.
  const float xvofy = r32(1000.0f * std::pow(double(ryp[k]) * syinit, double(ryq[k])));
  // The laws take the distance as a 32-bit argument.
  const float xy = r32(0.001f * double(r32(double(x) + xvofy)));
  const float th = r32((c[k] - double(d[k]) * std::log(double(xy))) * 0.017453292f);
  r.sy = r32(465.11627f * double(xy) * std::tan(double(th)));
  // Vertical: fixed-point search for the virtual distance in km, with the
  // row that holds the total distance.
  float xvofz = 0.0f;
  if (szinit > 0.01f) {
    const float xo = r32(0.001f * double(x));
    float z[7] = {0, 0.01f};
    bool done = false;
    for (int i = 1; i <= 5 && !done; ++i) {
      const Row row = sz_row(k, r32(double(z[i]) + xo));
      z[i + 1] = r32(std::pow(double(szinit) / row.a, 1.0 / double(row.b)));
      const float tot = r32(double(z[i + 1]) + xo);
      if (row.lower <= tot && tot <= row.upper) {
        xvofz = r32(1000.0f * double(z[i + 1]));
        done = true;
      }
    }
    if (!done) xvofz = r32(1000.0f * double(std::min(z[5], z[6])));
  }
  const float xz = r32(0.001f * double(r32(double(x) + xvofz)));
  const Row row = sz_row(k, xz);
  r.sz = r32(row.a * std::pow(double(xz), double(row.b)));
  if (r.sz > 5000.0f) r.sz = 5000.0f;

  // Kernel: plume above the lid gives nothing; otherwise the ground and lid
  // reflections, or the well-mixed layer.
  const bool stable = k >= 5;
  if (!stable && double(hs) > r.zi) return r;
  float vvert;
  if (stable || r.zi >= 10000.0f) {
    vvert = r32(2.0 * e(r.sz, heff));
  } else if (r.sz / double(r.zi) >= 1.6f) {
    vvert = r32(2.506628f * double(r.sz) / r.zi);
  } else {
    float sum = 0.0f;
    const float v0 = r32(e(r.sz, heff));
    for (int i = 1; i <= 100; ++i) {
      const float h = r32(2.0 * i * r.zi);
      const float t = r32(e(r.sz, double(h) - heff) + e(r.sz, double(heff) + h));
      sum = r32(double(sum) + t);
      if (std::fabs(t) <= 5.0E-9f) break;
    }
    vvert = r32(2.0 * (double(v0) + sum));
  }
  const float ac = r32(vvert / (double(r.us) * r.sy * r.sz * 6.283185f));
  if (ac <= 0.0f || std::log(double(ac)) <= -50.0) return r;
  r.conc = r32(double(r32(q * double(1.0E6f))) * ac);
  return r;
}

// Every class at one speed over distances from 50 m to 60 km, several sources:
// the record matches the second computation, and so do the printed fields.
TEST(VolumeReference, SingleCases) {
  struct Source {
    float hs, syinit, szinit, q;
  };
  const Source sources[] = {{20, 10, 5, 10}, {5, 2, 1, 1}, {0, 1, 0.005f, 3}, {120, 30, 12, 50}};
  const float xs[] = {50, 100, 250, 300, 700, 1000, 3000, 9000, 25000, 50000, 60000};
  for (const Source& s : sources)
    for (int k = 1; k <= 6; ++k)
      for (float u : {1.0f, 2.5f})
        for (float x : xs) {
          if (double(x) - 2.15f * double(s.syinit) < 0.99f) continue;
          tv::test::volume_source(s.hs, s.syinit, s.szinit, s.q);
          tv::METPAR.NSTAB = 1;
          tv::ARRAYS.KST[1] = k;
          tv::RUNSW.ONEWS = true;
          tv::METPAR.UINP = u;
          tv::RECEPT.X = x;
          tv::MAXMET();
          const tv::ResultRecord& r = tv::MAXREC.RECCON;
          const Ref ref = volume(k, u, x, s.hs, 0.0f, s.syinit, s.szinit, s.q);
          const std::string where = "hs " + std::to_string(s.hs) + " class " + std::to_string(k) +
                                    " u " + std::to_string(u) + " x " + std::to_string(x);
          EXPECT_EQ(tv::fmt::edit_G(r.RCONC, 10, 4), tv::fmt::edit_G(ref.conc, 10, 4)) << where;
          EXPECT_EQ(r.RCONC, ref.conc) << where;
          EXPECT_EQ(tv::fmt::edit_F(r.RSY, 7, 2), tv::fmt::edit_F(ref.sy, 7, 2)) << where;
          EXPECT_EQ(tv::fmt::edit_F(r.RSZ, 7, 2), tv::fmt::edit_F(ref.sz, 7, 2)) << where;
          EXPECT_EQ(r.RUSTK, ref.us) << where;
          EXPECT_EQ(r.RZI, ref.zi) << where;
        }
}

// Full meteorology for a volume source: one speed (1 m/s) per class, the
// largest of the six, earlier classes winning ties; terrain lowers the plume.
TEST(VolumeReference, FullMeteorologyAndTerrain) {
  for (float zt : {0.0f, 15.0f})
    for (float x : {100.0f, 500.0f, 2000.0f, 10000.0f}) {
      tv::test::volume_source(20, 10, 5, 10);
      if (zt > 0) {
        tv::OPTSW.FLAT = false;
        tv::OPTSW.ELEV = true;
        tv::PLMPAR.ZT = zt;
      }
      tv::METPAR.NSTAB = 6;
      for (int k = 1; k <= 6; ++k) tv::ARRAYS.KST[k] = k;
      tv::METPAR.UINP = 1.0f;
      tv::RUNSW.DISC = true;  // no class skipping
      tv::RECEPT.X = x;
      tv::MAXMET();
      float best = -1;
      int best_k = 0;
      for (int k = 1; k <= 6; ++k) {
        const Ref ref = volume(k, 1.0f, x, 20, zt, 10, 5, 10);
        if (ref.conc > best) {
          best = ref.conc;
          best_k = k;
        }
      }
      EXPECT_EQ(tv::MAXREC.RECCON.RKST, best_k) << x << " " << zt;
      EXPECT_EQ(tv::fmt::edit_G(tv::MAXREC.RECCON.RCONC, 10, 4), tv::fmt::edit_G(best, 10, 4))
          << x << " " << zt;
      EXPECT_EQ(tv::MAXREC.RECCON.RHE, 20.0f - zt);
    }
}

}  // namespace

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Every row of the volume-source fixture (class F at 2 m/s; passes at terrain
// heights 0, 5, 10 and 30 m, the last cut to the 20 m release height) is put
// together again from the second computation in the row layout and must equal
// the report's line. A maximum row found by the search carries the
// concentration of its distance but the other columns of the last evaluation
// of the walk, 1 m to either side; a maximum row of the table is all its own.
TEST(VolumeReference, EveryRowOfTheTerrainFixture) {
  std::ifstream f(
      std::string(E2E_FIXTURES) + "/drv_volume_rural_terrain_passes/TOLVAN.OUT", std::ios::binary);
  ASSERT_TRUE(f) << "fixture report missing";
  std::string line;
  float zt = -1;
  int rows = 0;
  bool maximum_row = false;
  auto row_text = [&](float x, float conc, const Ref& r) {
    const auto rec =
        tv::fmt::format("(1X,F7.0,2X,G10.4,4X,I1,4X,F4.1,3X,F4.1,1X,F7.1,3(1X,F7.2),4X,A2)",
            {x, conc, int32_t{6}, 2.0f, r.us, r.zi, tv::r32(20.0 - zt), r.sy, r.sz, "NO"});
    return rec.at(0);
  };
  while (std::getline(f, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(" *** TERRAIN HEIGHT OF ", 0) == 0) {
      zt = std::stof(line.substr(23, 5));
      continue;
    }
    if (line.rfind(" MAXIMUM 1-HR CONCENTRATION AT OR BEYOND", 0) == 0) {
      maximum_row = true;
      continue;
    }
    if (line.size() != 78 || line.substr(76) != "NO") continue;
    const float x = std::stof(line.substr(1, 7));
    const float conc = volume(6, 2.0f, x, 20.0f, zt, 10.0f, 5.0f, 10.0f).conc;
    bool found = false;
    for (float dx : maximum_row ? std::vector<float>{0, -1, 1} : std::vector<float>{0})
      found = found ||
              line == row_text(x, conc, volume(6, 2.0f, x + dx, 20.0f, zt, 10.0f, 5.0f, 10.0f));
    EXPECT_TRUE(found) << line << "\n"
                       << row_text(x, conc, volume(6, 2.0f, x, 20.0f, zt, 10.0f, 5.0f, 10.0f));
    maximum_row = false;
    ++rows;
  }
  EXPECT_EQ(rows, 82);  // 10 + 1, 21 + 1, 48 and 1 rows in the four passes
}

}  // namespace
