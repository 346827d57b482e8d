// The meteorology loop with the real physics of point and volume sources: which
// classes and speeds are evaluated, the far-distance rule, the mixing heights,
// and the cases that are not computed.
#include <gtest/gtest.h>

#include <cmath>

#include "../physics/reference_stack.h"
#include "drivers/maxmet.h"
#include "sources.h"
#include "state.h"

namespace {

using tv::MAXREC;

void full_classes() {
  tv::METPAR.NSTAB = 6;
  for (int k = 1; k <= 6; ++k) tv::ARRAYS.KST[k] = k;
}

void one_class(int k, float u = 0.0f) {
  tv::METPAR.NSTAB = 1;
  tv::ARRAYS.KST[1] = k;
  tv::RUNSW.ONESTB = true;
  tv::RUNSW.ONEWS = u > 0.0f;
  tv::METPAR.UINP = u > 0.0f ? u : 1.0f;
}

// The reference stack of the physics tests (50 m, 2 m, 15 m/s, 400 K in 293 K
// air), rural, flat terrain, no building, 100 g/s; all six classes.
void point_source() {
  tv::test::reference_stack();
  tv::RUNSW.POINT = true;
  tv::SRCPAR.Q = 100.0f;
  tv::METPAR.HANE = 10.0f;
  tv::METPAR.UINP = 1.0f;
  full_classes();
}

// A rural volume source released at 20 m, 10 m wide and 5 m high, 10 g/s.
void volume_source() {
  tv::test::volume_source(20.0f, 10.0f, 5.0f, 10.0f);
  full_classes();
}

tv::ResultRecord at(float x) {
  tv::RECEPT.X = x;
  tv::MAXMET();
  return MAXREC.RECCON;
}

bool same(const tv::ResultRecord& a, const tv::ResultRecord& b) {
  return a.RCONC == b.RCONC && a.RKST == b.RKST && a.RUREF == b.RUREF && a.RHE == b.RHE &&
         a.RZI == b.RZI && a.RSY == b.RSY && a.RSZ == b.RSZ && a.RIDW == b.RIDW;
}

// Volume sources skip the classes below the last maximum's class while the
// search step is not negative, never in the discrete table; point sources never.
TEST(Maxmet, ClassSkipping) {
  volume_source();
  const tv::ResultRecord full = at(300.0f);
  ASSERT_GT(full.RCONC, 0.0f);
  ASSERT_LT(full.RKST, 6) << "the test needs a maximum below class F";
  EXPECT_EQ(tv::SRCHST.KSKIP1, full.RKST);

  volume_source();
  one_class(6);
  tv::RUNSW.ONEWS = false;
  tv::RUNSW.ONESTB = false;
  const tv::ResultRecord only_f = at(300.0f);

  struct Case {
    const char* what;
    float delx;
    bool disc;
    bool skipped;
  };
  const Case cases[] = {{"step 0", 0.0f, false, true}, {"step outward", 10.0f, false, true},
      {"step toward the source", -1.0f, false, false}, {"discrete table", 0.0f, true, false}};
  for (const Case& c : cases) {
    volume_source();
    tv::SRCHST.KSKIP1 = 6;
    tv::SRCHST.DELX = c.delx;
    tv::RUNSW.DISC = c.disc;
    const tv::ResultRecord r = at(300.0f);
    EXPECT_TRUE(same(r, c.skipped ? only_f : full)) << c.what;
  }

  point_source();
  const tv::ResultRecord point_full = at(1000.0f);
  point_source();
  tv::SRCHST.KSKIP1 = 6;
  EXPECT_TRUE(same(at(1000.0f), point_full));
}

// Speeds: the class's list for a point source (the largest is 3, 5, 10, 20, 5,
// 4 m/s by class), the single speed otherwise; below 2 m/s raised to 2 m/s
// beyond 50 km, not at 50 km itself.
TEST(Maxmet, WindSpeeds) {
  struct Case {
    float x, u;
    float expected;
  };
  const Case cases[] = {{50000.0f, 1.0f, 1.0f}, {50000.5f, 1.0f, 2.0f}, {60000.0f, 1.5f, 2.0f},
      {60000.0f, 3.0f, 3.0f}};
  for (const Case& c : cases) {
    point_source();
    one_class(4, c.u);
    EXPECT_EQ(at(c.x).RUREF, c.expected) << c.x << " " << c.u;
  }
  volume_source();
  EXPECT_EQ(at(300.0f).RUREF, 1.0f);  // area and volume: one speed, 1.0 m/s
  volume_source();
  EXPECT_EQ(at(60000.0f).RUREF, 2.0f);
  // A point source's kept speed lies within its class's list.
  const float largest[] = {0, 3, 5, 10, 20, 5, 4};
  for (int k = 1; k <= 6; ++k) {
    point_source();
    one_class(k);
    const tv::ResultRecord r = at(2000.0f);
    EXPECT_GE(r.RUREF, 1.0f);
    EXPECT_LE(r.RUREF, largest[k]) << "class " << k;
  }
}

// Mixing height: 320 x speed (at least 1 m above the plume), none for E and F;
// with the KALMO 2 option the larger of the class minimum and the plume height
// times (1 + factor x 10 m speed) for A to D, still none for E and F.
TEST(Maxmet, MixingHeights) {
  point_source();
  one_class(4, 5.0f);
  tv::ResultRecord r = at(1000.0f);
  EXPECT_EQ(r.RZI, 1600.0f);
  point_source();
  tv::STKPAR.HS = 350.0f;  // a plume above 320 x 1 m/s
  one_class(1, 1.0f);
  r = at(1000.0f);
  ASSERT_GT(r.RHE + 1.0f, 320.0f) << "the test needs a plume above 319 m";
  EXPECT_EQ(r.RZI, tv::r32(double(r.RHE) + 1.0f));
  for (int k : {5, 6}) {
    point_source();
    one_class(k, 2.0f);
    EXPECT_EQ(at(1000.0f).RZI, 10000.0f);
    point_source();
    tv::METPAR.IKALMO = 1;
    one_class(k, 2.0f);
    EXPECT_EQ(at(1000.0f).RZI, 10000.0f);
  }
  // KALMO 2, class A: never below 300 m; class D: 30 m or the plume lifted by
  // 4 % per m/s of the 10 m speed (the anemometer is at 10 m here).
  point_source();
  tv::METPAR.IKALMO = 1;
  one_class(1, 3.0f);
  r = at(1000.0f);
  EXPECT_EQ(r.RZI, std::max(300.0f, tv::r32(r.RHE * (1.0 + 0.01f * 3.0))));
  point_source();
  tv::METPAR.IKALMO = 1;
  one_class(4, 10.0f);
  r = at(1000.0f);
  EXPECT_EQ(r.RZI, std::max(30.0f, tv::r32(r.RHE * (1.0 + 0.04f * 10.0))));
  // With a 7 m anemometer the KALMO 2 rule takes the speed moved to 10 m.
  point_source();
  tv::METPAR.IKALMO = 1;
  tv::METPAR.HANE = tv::METPAR.ZREF = 7.0f;
  one_class(4, 10.0f);
  r = at(1000.0f);
  const float u10 = tv::r32(10.0 * std::pow(10.0 / 7.0, double(0.15f)));
  EXPECT_EQ(r.RZI, std::max(30.0f, tv::r32(r.RHE * (1.0 + 0.04f * double(u10)))));
}

// Cases not computed: a wake with the receptor closer than 3 LB (label NA) and
// a receptor inside a volume source (blank label): concentration 0, class 0.
TEST(Maxmet, CasesNotComputed) {
  point_source();
  tv::STKPAR.HS = 20.0f;
  tv::STKPAR.VS = 5.0f;  // a slow exit: the wake applies at every speed
  tv::test::set_fluxes();
  tv::SRCPAR.HB = 20.0f;
  tv::SRCPAR.BMIN = tv::SRCPAR.BMAX = 30.0f;
  tv::SRCPAR.BDIAG = tv::r32(std::sqrt(30.0 * 30.0 * 2.0));
  tv::SRCHST.KSKIP1 = 3;
  tv::ResultRecord r = at(10.0f);  // 3 LB = 60 m
  EXPECT_EQ(r.RCONC, 0.0f);
  EXPECT_EQ(r.RKST, 0);
  EXPECT_EQ(r.RIDW, 4);
  EXPECT_EQ(r.RUREF, 0.0f);
  EXPECT_EQ(tv::SRCHST.KSKIP1, 0);
  r = at(200.0f);
  EXPECT_GT(r.RCONC, 0.0f);
  EXPECT_TRUE(r.RIDW == 2 || r.RIDW == 3);

  volume_source();
  r = at(22.49f);  // 2.15 x 10 = 21.5 m: 0.99 m beyond is 22.49 m
  EXPECT_EQ(r.RCONC, 0.0f);
  EXPECT_EQ(r.RKST, 0);
  EXPECT_EQ(r.RIDW, 5);
  EXPECT_EQ(tv::CHRVAR.DWLAB[r.RIDW].str(), "  ");
  EXPECT_GT(at(22.5f).RCONC, 0.0f);
}

}  // namespace

namespace {

// A rural area source 300 x 60 m at 3 m, one class at a time.
void area_source(int k, bool search, float angle = 0.0f) {
  tv::reset_state();
  tv::RUNSW.AREA = true;
  tv::OPTSW.RURAL = true;
  tv::OPTSW.FLAT = true;
  tv::SRCPAR.Q = 1.0E-4f;
  tv::STKPAR.HS = 3.0f;
  tv::STKPAR.SIDEL = 300.0f;
  tv::STKPAR.SIDES = 60.0f;
  tv::DIRAXS.ASPECT = 5.0f;
  tv::AREASW.NEWASP = true;
  tv::AREASW.DIRSRC = search;
  tv::STKPAR.ANGLE = angle;
  tv::test::quiet_release();
  tv::METPAR.NSTAB = 1;
  tv::ARRAYS.KST[1] = k;
  tv::AREAWK.NVERT = 4;
  tv::STKPAR.WDRAD = tv::r32(270.0f * double(0.01745329f));
  tv::STKPAR.SINWD = tv::r32(std::sin(double(tv::STKPAR.WDRAD)));
  tv::STKPAR.COSWD = tv::r32(std::cos(double(tv::STKPAR.WDRAD)));
  tv::area_rectangle(angle);
}

// The direction search keeps the best whole degree: no fixed direction from 0
// to 45 degrees gives more, and the vertices are left turned by the kept
// direction.
TEST(Maxmet, AreaDirectionSearch) {
  int turned = 0;
  for (int k : {1, 4, 6})
    for (float x : {100.0f, 400.0f, 1500.0f}) {
      area_source(k, true);
      tv::RECEPT.X = x;
      tv::MAXMET();
      const tv::ResultRecord found = tv::MAXREC.RECCON;
      const auto xv = tv::AREAXY.XVERT, yv = tv::AREAXY.YVERT;
      float best = -1;
      for (int d = 0; d <= 45; ++d) {
        area_source(k, false, float(d));
        tv::RECEPT.X = x;
        tv::MAXMET();
        best = std::max(best, tv::MAXREC.RECCON.RCONC);
        EXPECT_EQ(tv::MAXREC.RECCON.RDIR, float(d));
      }
      EXPECT_EQ(found.RCONC, best) << "class " << k << " at " << x;
      EXPECT_EQ(found.RDIR, std::floor(found.RDIR));
      tv::area_rectangle(found.RDIR);
      EXPECT_EQ(xv, tv::AREAXY.XVERT);
      EXPECT_EQ(yv, tv::AREAXY.YVERT);
      if (found.RDIR != 0.0f) ++turned;
    }
  EXPECT_GT(turned, 0) << "no case kept a turned rectangle";
}

}  // namespace

namespace {

// A wake at some speeds only, with the receptor closer than 3 LB: the 50 m
// reference stack beside a building 30 m high and 20 x 20 m (LB, the
// smaller of the height and the diagonal, is 28.3 m; 3 LB = 84.9 m). At low
// speeds the momentum rise lifts the plume out of the wake's reach (the plume
// at twice the building height stands above HB + 2 LB), so those cases are
// computed; at higher speeds the wake applies and, at 80 m, nothing is
// computed ("NA"). The record over all classes and speeds is the largest
// computed case, found again here one case at a time, and never a case "NA".
TEST(Maxmet, NotApplicableCasesNeverReplaceAComputedOne) {
  auto building = [] {
    point_source();
    tv::SRCPAR.HB = 30.0f;
    tv::SRCPAR.BMIN = tv::SRCPAR.BMAX = 20.0f;
    tv::SRCPAR.BDIAG = tv::r32(std::sqrt(20.0 * 20.0 * 2.0));
  };
  const float speeds[] = {
      1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 8.0f, 10.0f, 15.0f, 20.0f};
  const int nws[] = {0, 5, 9, 11, 13, 9, 7};
  float best = -1.0f;
  int computed = 0, not_applicable = 0;
  for (int k = 1; k <= 6; ++k)
    for (int j = 0; j < nws[k]; ++j) {
      building();
      one_class(k, speeds[j]);
      const tv::ResultRecord r = at(80.0f);
      if (r.RIDW == 4) {
        ++not_applicable;
        EXPECT_EQ(r.RCONC, 0.0f);
      } else {
        ++computed;
        EXPECT_EQ(r.RIDW, 1) << "class " << k << " at " << speeds[j] << " m/s";
        best = std::max(best, r.RCONC);
      }
    }
  ASSERT_GT(computed, 0) << "the case needs speeds without a wake";
  ASSERT_GT(not_applicable, 0) << "the case needs speeds with a wake";

  building();
  const tv::ResultRecord all = at(80.0f);
  EXPECT_EQ(all.RIDW, 1);
  EXPECT_GE(all.RKST, 1);
  EXPECT_EQ(all.RCONC, best);
  EXPECT_GT(all.RCONC, 0.0f);
  EXPECT_EQ(tv::SRCHST.KSKIP1, all.RKST);
}

}  // namespace
