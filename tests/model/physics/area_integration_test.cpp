#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "area_case.h"
#include "physics/area_integration.h"
#include "physics/kernel.h"
#include "physics/sigmas.h"
#include "state.h"

namespace {

using namespace tv;
using namespace tv::test;

// ---------------------------------------------------------------------------
// Independent reference: the same plume integrated in double precision without
// any of the routines under test. The crosswind integral is the exact normal
// distribution function between the polygon's crosswind edges at u; the
// integral along the wind is a composite Simpson rule in ln u between the u of
// the vertices (where the edges bend), from 1.01 m upwind on. The spreads and
// the vertical term come from the dispersion and kernel routines.

double phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

double vertical_factor(double u_km) {
  HSIGMA(r32(1000.0 * u_km));
  VSIGMA(r32(1000.0 * u_km));
  VTERM();
  return STKPAR.VVERT / (DSPSTA.SZ * 2.5066282746310002);
}

double reference_conc(float X, float Y = 0.0f) {
  // Polygon in the receptor's frame, km: u upwind, v crosswind.
  std::vector<double> u(4), v(4);
  for (int i = 0; i < 4; ++i) {
    u[i] = X / 1000.0 - AREAXY.XVERT[i + 1];
    v[i] = Y / 1000.0 - AREAXY.YVERT[i + 1];
  }
  auto extent = [&](double uu, double& lo, double& hi) {
    lo = 1e30;
    hi = -1e30;
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      const double a = std::min(u[i], u[j]), b = std::max(u[i], u[j]);
      if (uu < a || uu > b) continue;
      const double vv =
          b == a ? std::min(v[i], v[j]) : v[i] + (uu - u[i]) * (v[j] - v[i]) / (u[j] - u[i]);
      lo = std::min(lo, vv);
      hi = std::max(hi, vv);
      if (b == a) hi = std::max(hi, std::max(v[i], v[j]));
    }
    return lo <= hi;
  };
  auto g = [&](double uu) {
    double lo, hi;
    if (!extent(uu, lo, hi)) return 0.0;
    HSIGMA(r32(1000.0 * uu));
    const double sy = DSPSTA.SY;
    return (phi(1000.0 * hi / sy) - phi(1000.0 * lo / sy)) * vertical_factor(uu) * 1000.0;
  };
  std::vector<double> br = {0.00101};
  for (double x : u)
    if (x > 0.00101) br.push_back(x);
  std::sort(br.begin(), br.end());
  double total = 0;
  for (size_t k = 0; k + 1 < br.size(); ++k) {
    const double t0 = std::log(br[k]), t1 = std::log(br[k + 1]);
    if (t1 - t0 < 1e-12) continue;
    const int n = 2000;
    const double h = (t1 - t0) / n;
    double s = 0;
    for (int i = 0; i <= n; ++i) {
      const double t = t0 + i * h, uu = std::exp(t);
      const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
      s += w * g(uu) * uu;
    }
    total += s * h / 3;
  }
  return total * DSPSTA.QFAC / DSPSTA.US;
}

// ---------------------------------------------------------------------------

TEST(AreaIntegration, DistributionTable) {
  // Built from the normal distribution: rounded to four decimals below the
  // centre except three entries one unit lower, mirrored above it.
  for (int i = 1; i <= 40; ++i) {
    long want = std::lround(phi((i - 40) / 10.0) * 10000.0);
    if (i == 20 || i == 34 || i == 36) want -= 1;
    EXPECT_EQ(CDFTAB[i], static_cast<float>(want / 10000.0)) << i;
    EXPECT_EQ(CDFTAB[80 - i], static_cast<float>((10000 - want) / 10000.0)) << i;
  }
  EXPECT_EQ(CDFTAB[44], 0.6555f);
  EXPECT_EQ(CDFTAB[46], 0.7258f);
  EXPECT_EQ(CDFTAB[60], 0.9773f);

  struct Case {
    float z, p;
  };
  const Case cases[] = {
      {-3.9f, 0.0f},
      {-3.95f, 0.0f},
      {-50.0f, 0.0f},
      {0.0f, 0.5f},
      {3.85f, 0.99995f},
      {3.9f, 1.0f},
      {4.5f, 1.0f},
      {1.0e9f, 1.0f},
      {-2.0f, 0.0227f},
      {2.0f, 0.9773f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(table_cdf(c.z), c.p) << c.z;
  // Between entries the table is interpolated linearly.
  EXPECT_NEAR(table_cdf(0.05f), 0.5199f, 1e-6);
}

// Lateral positions beyond the 32-bit range, or none at all: a side of 3E38 m
// seen from 3E38 m gave a NaN position, which passed both range tests and was
// converted to a table index far outside the table (a memory fault). A NaN
// now counts as below the table; the infinite ends as their sides.
TEST(AreaIntegration, DistributionTableOutsideTheRange) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(table_cdf(std::numeric_limits<float>::quiet_NaN()), 0.0f);
  EXPECT_EQ(table_cdf(inf), 1.0f);
  EXPECT_EQ(table_cdf(-inf), 0.0f);
  EXPECT_EQ(table_cdf(FLT_MAX), 1.0f);
  EXPECT_EQ(table_cdf(-FLT_MAX), 0.0f);
}

TEST(AreaIntegration, RotationAtTheDialogueDirection) {
  area_case(4);
  rectangle(40, 20, 30);
  ARROTV();
  for (int i = 1; i <= 5; ++i) {
    // 270 x 0.01745329 misses 3 pi / 2 by 7E-7 rad: the turn is that small.
    EXPECT_NEAR(AREASW.XROT[i], AREAXY.XVERT[i], 2e-8) << i;
    EXPECT_NEAR(AREASW.YROT[i], AREAXY.YVERT[i], 2e-8) << i;
  }
}

// The clipped polygon: the part at least 1.01 m upwind of the receptor.
TEST(AreaIntegration, ClippedPolygon) {
  area_case(4);
  rectangle(40, 20, 0);
  area_conc(100.0f);  // downwind of the whole area: the four vertices
  const float u_all[] = {0.12f, 0.12f, 0.08f, 0.08f, 0.12f};
  const float v_all[] = {0.01f, -0.01f, -0.01f, 0.01f, 0.01f};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(AREAWK.UCLIP[i], u_all[i - 1], 1e-7) << i;
    EXPECT_NEAR(AREAWK.VCLIP[i], v_all[i - 1], 1e-7) << i;
  }
  area_conc(1.0f);  // 1 m downwind of the centre: two vertices, two crossings
  const float u_cut[] = {0.021f, 0.021f, 0.00101f, 0.00101f, 0.021f};
  const float v_cut[] = {0.01f, -0.01f, -0.01f, 0.01f, 0.01f};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(AREAWK.UCLIP[i], u_cut[i - 1], 1e-7) << i;
    EXPECT_NEAR(AREAWK.VCLIP[i], v_cut[i - 1], 1e-7) << i;
  }
  EXPECT_EQ(AREAWK.UCLIP[3], 0.00101f);
}

struct ConcCase {
  const char* what;
  int32_t kstab;
  bool rural;
  float heff, zi, zr;
  float L, W, D, X, Y;
  double tol;  // relative
};

// Against the double-precision reference. The difference is mostly the Romberg
// stopping rule (a relative change of 1.0E-4 of the extrapolated value, which
// the steep vertical factor close to the receptor can meet while the estimate
// is still a few tenths of a per cent off; measured by swapping the table of the
// distribution function for the exact function, which moves the results by less
// than 0.1 %). Off the plume axis the result is the small difference of the
// full-width and side integrals, so their errors count for more there.
TEST(AreaIntegration, AgreesWithDirectIntegration) {
  const ConcCase cases[] = {
      {"downwind of a 40 x 20 area", 4, true, 0, 10000, 0, 40, 20, 0, 100, 0, 4e-3},
      {"1 m downwind of its centre", 4, true, 0, 10000, 0, 40, 20, 0, 1, 0, 4e-3},
      {"at its centre", 4, true, 0, 10000, 0, 40, 20, 0, 0, 0, 4e-3},
      {"on its downwind edge", 4, true, 0, 10000, 0, 40, 20, 0, 20, 0, 4e-3},
      {"square at 0", 4, true, 0, 10000, 0, 100, 100, 0, 200, 0, 4e-3},
      {"square at 30", 4, true, 0, 10000, 0, 100, 100, 30, 200, 0, 4e-3},
      {"square at 45", 4, true, 0, 10000, 0, 100, 100, 45, 200, 0, 4e-3},
      {"elongated at 0", 4, true, 0, 10000, 0, 200, 20, 0, 300, 0, 4e-3},
      {"elongated at 20", 4, true, 0, 10000, 0, 200, 20, 20, 300, 0, 4e-3},
      {"elongated at 45", 4, true, 0, 10000, 0, 200, 20, 45, 300, 0, 4e-3},
      {"elongated at 90", 4, true, 0, 10000, 0, 200, 20, 90, 300, 0, 4e-3},
      {"elongated at 70, inside", 4, true, 0, 10000, 0, 200, 20, 70, 30, 0, 4e-3},
      {"rural A, raised release, lid", 1, true, 15, 400, 0, 300, 100, 10, 500, 0, 4e-3},
      {"rural F, flagpole receptor", 6, true, 5, 10000, 1.5, 300, 100, 30, 800, 0, 4e-3},
      {"urban C, lid", 3, false, 10, 320, 0, 500, 50, 15, 1000, 0, 4e-3},
      {"off the axis: edge sides beyond +4", 4, true, 0, 10000, 0, 1000, 100, 0, 600, 150, 1.5e-2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    area_case(c.kstab, c.rural, c.heff, c.zi, c.zr);
    rectangle(c.L, c.W, c.D);
    const double want = reference_conc(c.X, c.Y);
    const float got = area_conc(c.X, c.Y);
    ASSERT_GT(want, 0);
    EXPECT_NEAR(got / want, 1.0, c.tol) << got << " vs " << want;
  }
}

TEST(AreaIntegration, NothingUpwindGivesZero) {
  area_case(4);
  rectangle(40, 20, 0);
  EXPECT_EQ(area_conc(-30.0f), 0.0f);  // the whole area downwind
  EXPECT_EQ(area_conc(-19.5f), 0.0f);  // within 1.01 m upwind of the receptor
  EXPECT_GT(area_conc(-18.0f), 0.0f);  // 2 m of it upwind
  // Every point beyond the plume edge on one side: 0 without integration,
  // though the middle of the near side comes closer to the axis.
  EXPECT_EQ(area_conc(100.0f, 200.0f), 0.0f);
  EXPECT_EQ(area_conc(100.0f, -200.0f), 0.0f);
}

// Result symmetric in the direction: D, -D and 180 - D describe mirror images.
TEST(AreaIntegration, SymmetricInTheDirection) {
  for (float d : {10.0f, 30.0f, 60.0f}) {
    area_case(4);
    rectangle(200, 40, d);
    const float c0 = area_conc(250.0f);
    rectangle(200, 40, -d);
    const float c1 = area_conc(250.0f);
    rectangle(200, 40, 180.0f - d);
    const float c2 = area_conc(250.0f);
    EXPECT_NEAR(c1 / c0, 1.0f, 2e-4) << d;
    EXPECT_NEAR(c2 / c0, 1.0f, 2e-4) << d;
  }
  // A square looks the same from 90 degrees further on.
  area_case(5);
  rectangle(80, 80, 20);
  const float s0 = area_conc(150.0f);
  rectangle(80, 80, 110);
  EXPECT_NEAR(area_conc(150.0f) / s0, 1.0f, 2e-4);
}

// Far away a small area acts as a point source of the same total emission at
// its centre.
TEST(AreaIntegration, SmallAreaFarAwayIsAPointSource) {
  for (int32_t k : {1, 4, 6}) {
    area_case(k);
    rectangle(20, 10, 25);
    const float area = area_conc(5000.0f);
    HSIGMA(5000.0f);
    VSIGMA(5000.0f);
    DSPSTA.QFAC = r32(1.0E6 * 20 * 10);
    RECEPT.X = 5000.0f;
    RECEPT.Y = 0.0f;
    PTCONC();
    EXPECT_NEAR(area / STKPAR.CRES, 1.0f, 5e-3) << k;
  }
}

// A strip far wider than the plume at both edges: each along-wind side lies
// beyond the plume edge, one at +4, one at -4; the result is the integral of
// the vertical factor over the strip's length, which for a ground-level release
// and rural sigma-z = a x^b (one row of the law, x in km) is
//   QFAC / US * 1000 * 2 / (sqrt(2 pi) a) * [x^(1-b) / (1-b)] from x1 to x2.
TEST(AreaIntegration, WideStripIsTheInfinitePlaneValue) {
  area_case(4);
  rectangle(600, 40000, 0);  // along the wind from 0.35 to 0.95 km upwind
  const float got = area_conc(650.0f);
  const double a = 32.093, b = 0.81066;  // rural D from 0.3 to 1.0 km
  const double prim = (std::pow(0.95, 1 - b) - std::pow(0.35, 1 - b)) / (1 - b);
  const double want = 1.0E6 * 1000.0 * 2.0 / (std::sqrt(2 * M_PI) * a) * prim;
  EXPECT_NEAR(got / want, 1.0, 2e-4) << got << " vs " << want;
  EXPECT_EQ(SEGLST.NSEG, 1);  // one full-width interval, integrated once
  EXPECT_TRUE(AREASW.SEGMOD);
}

// ---------------------------------------------------------------------------
// The integration machinery with integrands of known integral.

int evaluations = 0;
void linear(float u, float& f) {
  ++evaluations;
  f = r32(3.0 * u + 2.0);
}
void zero(float, float& f) {
  ++evaluations;
  f = 0.0f;
}
void expo(float u, float& f) {
  ++evaluations;
  f = r32(std::exp(double(u)));
}
void pole(float u, float& f) {  // not integrable: every level adds more
  ++evaluations;
  f = r32(std::pow(std::fabs(double(u) - 0.3), -1.5));
}

TEST(AreaIntegration, Romberg) {
  struct Case {
    const char* what;
    AreaIntegrand f;
    float a, b;
    double want, tol;
    int evals;  // -1: not fixed
  };
  const Case cases[] = {
      {"linear: exact at level 4", linear, 0.1f, 0.5f, 1.16, 1e-6, 9},
      {"zero: stops at level 4", zero, 0.1f, 0.5f, 0.0, 0.0, 9},
      {"smooth", expo, 0.0f, 1.0f, std::exp(1.0) - 1.0, 1e-5, -1},
      {"backwards: negative", expo, 1.0f, 0.0f, 1.0 - std::exp(1.0), 1e-5, -1},
      {"a pole never settles: all 10 levels", pole, 0.0f, 1.0f, -1.0, -1.0, 513},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    evaluations = 0;
    float s = -1;
    RMBINT(c.a, c.b, s, c.f);
    if (c.tol >= 0) {
      EXPECT_NEAR(s, c.want, c.tol);
    }
    if (c.evals >= 0) {
      EXPECT_EQ(evaluations, c.evals);
    }
    EXPECT_LE(evaluations, 513);
  }
}

void wave(float u, float& f) {  // many levels before it settles
  ++evaluations;
  f = r32(std::sin(40.0 * u) + 1.5);
}
void peak(float u, float& f) {  // a narrow bump
  ++evaluations;
  const double d = (double(u) - 0.37) / 0.01;
  f = r32(std::exp(-0.5 * d * d));
}

// Romberg's rule with the whole tableau over the last five (or fewer)
// estimates at every level, through XTRAP0: what RMBINT must give bit for bit
// while it builds the tableau one diagonal per level.
float romberg_by_full_tableau(float a, float b, AreaIntegrand f) {
  float h[10], est[10];
  h[0] = 1.0f;
  TRAPRF(a, b, est[0], 1, f);
  float result = est[0];
  for (int j = 2; j <= 10; ++j) {
    h[j - 1] = r32(0.25 * h[j - 2]);
    TRAPRF(a, b, est[j - 1], j, f);
    const int k = std::min(j, 5);
    float dy;
    XTRAP0(&h[j - k], &est[j - k], k, result, dy);
    if (j >= 4 &&
        (std::fabs(dy) <= double(1.0E-4f) * std::fabs(result) || std::fabs(result) <= 1.0E-10f))
      break;
  }
  return result;
}

TEST(AreaIntegration, RombergGivesTheFullTableausValue) {
  struct Case {
    const char* what;
    AreaIntegrand f;
    float a, b;
  };
  const Case cases[] = {{"linear", linear, 0.1f, 0.5f}, {"zero", zero, 0.1f, 0.5f},
      {"smooth", expo, 0.0f, 1.0f}, {"backwards", expo, 1.0f, 0.0f},
      {"all ten levels", pole, 0.0f, 1.0f}, {"oscillating", wave, 0.0f, 1.0f},
      {"narrow bump", peak, 0.3f, 0.45f}, {"short interval", expo, 0.5f, 0.5001f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    evaluations = 0;
    const float want = romberg_by_full_tableau(c.a, c.b, c.f);
    const int want_evaluations = evaluations;
    evaluations = 0;
    float s = -1;
    RMBINT(c.a, c.b, s, c.f);
    EXPECT_EQ(std::bit_cast<uint32_t>(s), std::bit_cast<uint32_t>(want)) << s << " vs " << want;
    EXPECT_EQ(evaluations, want_evaluations);
  }
}

TEST(AreaIntegration, TrapezoidRefinementContinuesThePreviousEstimate) {
  float s1, s2, s3;
  TRAPRF(0.0f, 1.0f, s1, 1, expo);
  TRAPRF(0.0f, 1.0f, s2, 2, expo);
  TRAPRF(0.0f, 1.0f, s3, 3, expo);
  const double e = std::exp(1.0), m = std::exp(0.5);
  EXPECT_NEAR(s1, 0.5 * (1 + e), 1e-6);
  EXPECT_NEAR(s2, 0.25 * (1 + e) + 0.5 * m, 1e-6);
  EXPECT_NEAR(s3, 0.5 * s2 + 0.25 * (std::exp(0.25) + std::exp(0.75)), 1e-6);
}

TEST(AreaIntegration, NevilleExtrapolation) {
  // Two estimates: the Richardson step S2 + (S2 - S1) / 3.
  const float h2[] = {1.0f, 0.25f}, s2[] = {2.0f, 1.4f};
  float y, dy;
  XTRAP0(h2, s2, 2, y, dy);
  EXPECT_FLOAT_EQ(y, 1.4f + (1.4f - 2.0f) / 3.0f);
  EXPECT_FLOAT_EQ(dy, (1.4f - 2.0f) / 3.0f);
  // Five estimates on a polynomial of degree 4 in h: its value at 0, and the
  // correction against the four pairs with the smallest h.
  auto p4 = [](double h) { return 1.5 + 2 * h - 3 * h * h + 0.5 * h * h * h + h * h * h * h; };
  auto p3 = [&](double h) {  // the cubic through the four smallest h
    const double hs[4] = {0.25, 0.0625, 0.015625, 0.00390625};
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
      double l = 1;
      for (int j = 0; j < 4; ++j)
        if (j != i) l *= (h - hs[j]) / (hs[i] - hs[j]);
      sum += l * p4(hs[i]);
    }
    return sum;
  };
  float h5[5], s5[5];
  for (int i = 0; i < 5; ++i) {
    h5[i] = static_cast<float>(std::pow(0.25, i));
    s5[i] = static_cast<float>(p4(h5[i]));
  }
  XTRAP0(h5, s5, 5, y, dy);
  EXPECT_NEAR(y, 1.5, 2e-6);
  EXPECT_NEAR(dy, 1.5 - p3(0.0), 2e-6);
}

TEST(AreaIntegration, HeapSort) {
  std::vector<std::vector<float>> lists = {{0.3f, 0.1f}, {0.1f, 0.3f},
      {0.5f, 0.1f, 0.5f, 0.2f, 0.9f, -0.1f, 0.2f},
      {0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f, -0.1f, -0.2f, -0.3f, -0.4f, -0.5f}};
  for (auto l : lists) {
    auto want = l;
    std::sort(want.begin(), want.end());
    SRTASC(static_cast<int32_t>(l.size()), l.data());
    EXPECT_EQ(l, want);
  }
}

// Full-width intervals: opposite passes over the same range cancel without any
// integral; passes in the same direction that meet are merged into one.
TEST(AreaIntegration, FullWidthIntervals) {
  area_case(4);
  SEGLST.NSEG = 2;
  SEGLST.SEGBEG[1] = 0.1f, SEGLST.SEGEND[1] = 0.5f;
  SEGLST.SEGBEG[2] = 0.5f, SEGLST.SEGEND[2] = 0.1f;
  float total = -1;
  ARINTV(total);
  EXPECT_EQ(total, 0.0f);
  EXPECT_EQ(SEGLST.NSEG, 0);
  EXPECT_TRUE(AREASW.SEGMOD);

  // (0.1, 0.3) and (0.3, 0.5) forwards, (0.4, 0.2) backwards: counts +1 on
  // 0.1-0.2, 0 on 0.2-0.4, +1 on 0.4-0.5.
  SEGLST.NSEG = 3;
  SEGLST.SEGBEG[1] = 0.1f, SEGLST.SEGEND[1] = 0.3f;
  SEGLST.SEGBEG[2] = 0.3f, SEGLST.SEGEND[2] = 0.5f;
  SEGLST.SEGBEG[3] = 0.4f, SEGLST.SEGEND[3] = 0.2f;
  ARINTV(total);
  EXPECT_EQ(SEGLST.NSEG, 2);
  float a, b;
  AREASW.SEGMOD = true;
  RMBINT(0.1f, 0.2f, a);
  RMBINT(0.4f, 0.5f, b);
  EXPECT_NEAR(total, a + b, 1e-6 * std::fabs(a + b));
  EXPECT_GT(total, 0.0f);
}

// Sides: a side run towards the receptor integrates to the negative of the
// same side run away from it; the root on a side is where z crosses 4.
TEST(AreaIntegration, SidesAndRoots) {
  area_case(4);
  auto side = [](float u1, float v1, float u2, float v2) {
    AREAWK.UCLIP[1] = u1, AREAWK.VCLIP[1] = v1;
    AREAWK.UCLIP[2] = u2, AREAWK.VCLIP[2] = v2;
    for (int k = 1; k <= 2; ++k)
      LATCDF(AREAWK.UCLIP[k], AREAWK.VCLIP[k], AREAWK.YNORM[k], AREAWK.YCDF[k]);
    AREAWK.ISIDE = 1;
    SEGLST.NSEG = 0;
    AREASW.SEGMOD = false;
  };
  float away, towards;
  side(0.1f, 0.005f, 0.3f, 0.01f);
  ARSIDE(0.1f, 0.3f, away);
  side(0.3f, 0.01f, 0.1f, 0.005f);
  ARSIDE(0.3f, 0.1f, towards);
  EXPECT_GT(away, 0.0f);
  EXPECT_NEAR(towards / away, -1.0f, 1e-5);
  EXPECT_EQ(SEGLST.NSEG, 0);

  // From z about 11.8 down to about 1.35: the part beyond +4 becomes a
  // full-width interval from the near end to the root.
  side(0.1f, 0.1f, 1.1f, 0.1f);
  ASSERT_GT(AREAWK.YNORM[1], 4.0f);
  ASSERT_LT(AREAWK.YNORM[2], 4.0f);
  float root;
  SIDZRO(+1, 0.1f, 1.1f, 1.0E-4f, root);
  auto z_at = [](float u) {
    float v, z, p;
    SIDEVI(u, v);
    LATCDF(u, v, z, p);
    return z;
  };
  EXPECT_GT(z_at(root - 3.0E-4f), 4.0f);
  EXPECT_LT(z_at(root + 3.0E-4f), 4.0f);
  float s;
  ARSIDE(0.1f, 1.1f, s);
  ASSERT_EQ(SEGLST.NSEG, 1);
  EXPECT_EQ(SEGLST.SEGBEG[1], 0.1f);
  EXPECT_NEAR(SEGLST.SEGEND[1], root, 1e-6);
  // Beyond -4 on a side: that part contributes nothing, the rest is integrated.
  side(0.1f, -0.1f, 1.1f, -0.1f);
  float rm;
  SIDZRO(-1, 0.1f, 1.1f, 1.0E-4f, rm);
  EXPECT_NEAR(rm, root, 2e-4);
  float neg;
  ARSIDE(0.1f, 1.1f, neg);
  EXPECT_EQ(SEGLST.NSEG, 0);
  EXPECT_GT(neg, 0.0f);
  // Both ends beyond +4: one interval over the whole side, no integral.
  side(0.1f, 0.5f, 0.2f, 0.5f);
  ARSIDE(0.1f, 0.2f, s);
  EXPECT_EQ(s, 0.0f);
  ASSERT_EQ(SEGLST.NSEG, 1);
  EXPECT_EQ(SEGLST.SEGBEG[1], 0.1f);
  EXPECT_EQ(SEGLST.SEGEND[1], 0.2f);
  // No crossing between the ends (never asked by the sides): the end nearer
  // the limit comes back.
  side(0.2f, 0.01f, 0.6f, 0.02f);
  ASSERT_LT(AREAWK.YNORM[1], 4.0f);
  ASSERT_LT(AREAWK.YNORM[2], AREAWK.YNORM[1]);
  SIDZRO(+1, 0.2f, 0.6f, 1.0E-4f, root);
  EXPECT_EQ(root, 0.2f);
  // Both ends beyond -4: nothing at all.
  side(0.1f, -0.5f, 0.2f, -0.5f);
  ARSIDE(0.1f, 0.2f, s);
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(SEGLST.NSEG, 0);
}

}  // namespace
