// The meteorology loop for an area source: the direction search over the range
// of the direction table, the direction kept over all classes, the vertices
// left at that direction, and the fixed direction of the dialogue.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "../physics/area_case.h"
#include "drivers/maxmet.h"
#include "physics/area_directions.h"
#include "physics/area_integration.h"
#include "physics/sigmas.h"
#include "sources.h"
#include "state.h"

namespace {

using namespace tv;

// A rural area 250 m x 125 m released at 7 m, 1 g/(s m2),
// anemometer at 10 m, 1 m/s; the values the area dialogue leaves.
void area_source(bool search) { test::area_source(7.0f, 250.0f, 125.0f, 1.0f, search); }

void classes(std::initializer_list<int32_t> list) {
  METPAR.NSTAB = 0;
  for (int32_t k : list) ARRAYS.KST[++METPAR.NSTAB] = k;
}

// The concentration of the source turned by D degrees, class k at 1 m/s,
// computed outside the meteorology loop: mixing height 320 m (10000 m for E
// and F), stack-top speed 1 m/s for a release below 10 m.
float direct(int32_t k, float D, float X) {
  test::area_case(k, true, 7.0f, -1.0f);
  STKPAR.SIDEL = 250.0f;
  STKPAR.SIDES = 125.0f;
  area_rectangle(D);
  return test::area_conc(X);
}

// At 125 m (one half length: row 29 of the direction table) and aspect 2
// (column 11) rural D searches 11 to 24 degrees; of a search through every
// direction class D peaks at 17 degrees there, class F at half of that.
TEST(MaxmetArea, SearchKeepsTheBestDirectionOverTheClasses) {
  const float X = 125.0f;
  std::array<float, 46> d_conc{}, f_conc{};
  int32_t best = 0;
  for (int32_t d = 0; d <= 45; ++d) {
    d_conc[d] = direct(4, float(d), X);
    f_conc[d] = direct(6, float(d), X);
    if (d_conc[d] > d_conc[best]) best = d;
  }
  ASSERT_EQ(best, 17) << "the case was chosen for its maximum at 17 degrees";
  for (int32_t d = 0; d <= 45; ++d) ASSERT_LT(f_conc[d], d_conc[17]) << d;

  // Class F comes last and ends its range at 45 degrees; the vertices must
  // still describe the kept 17 degrees.
  area_source(true);
  classes({4, 6});
  RECEPT.X = X;
  MAXMET();
  const ResultRecord& r = MAXREC.RECCON;
  EXPECT_EQ(r.RDIR, 17.0f);
  EXPECT_EQ(r.RKST, 4);
  EXPECT_EQ(r.RCONC, d_conc[17]);
  EXPECT_EQ(r.RUREF, 1.0f);
  EXPECT_EQ(r.RUSTK, 1.0f);
  EXPECT_EQ(r.RHE, 7.0f);
  EXPECT_EQ(r.RZI, 320.0f);
  EXPECT_EQ(r.RIDW, 1);
  EXPECT_EQ(SRCHST.KSKIP1, 4);
  EXPECT_EQ(DIRRNG.IANG1, 0);  // the range of the last class, F
  EXPECT_EQ(DIRRNG.IANG2, 45);
  const auto xv = AREAXY.XVERT, yv = AREAXY.YVERT;
  area_rectangle(17.0f);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(xv[i], AREAXY.XVERT[i]) << i;
    EXPECT_EQ(yv[i], AREAXY.YVERT[i]) << i;
  }
  // The vertices are the rectangle turned by -17 degrees: the first corner
  // (-L/2, -W/2) at (-125 cos 17 - 62.5 sin 17, 125 sin 17 - 62.5 cos 17) m.
  const double t = 17.0 * M_PI / 180.0;
  EXPECT_NEAR(xv[1], (-125.0 * std::cos(t) - 62.5 * std::sin(t)) / 1000.0, 1e-7);
  EXPECT_NEAR(yv[1], (125.0 * std::sin(t) - 62.5 * std::cos(t)) / 1000.0, 1e-7);

  // Class D alone searches only its range, 11 to 24, and finds the same.
  area_source(true);
  classes({4});
  RECEPT.X = X;
  MAXMET();
  EXPECT_EQ(DIRRNG.IANG1, 11);
  EXPECT_EQ(DIRRNG.IANG2, 24);
  EXPECT_EQ(MAXREC.RECCON.RDIR, 17.0f);
  EXPECT_EQ(MAXREC.RECCON.RCONC, d_conc[17]);
}

// A fixed direction: the dialogue's vertices are used as they stand and the
// record carries the dialogue's angle; beyond 50 km the single speed of 1 m/s
// becomes 2 m/s, and a discrete distance there still gets a concentration.
TEST(MaxmetArea, FixedDirection) {
  area_source(false);
  STKPAR.ANGLE = 30.0f;
  area_rectangle(30.0f);
  const auto xv = AREAXY.XVERT, yv = AREAXY.YVERT;
  classes({5});
  RUNSW.DISC = true;
  RECEPT.X = 60000.0f;
  MAXMET();
  const ResultRecord& r = MAXREC.RECCON;
  EXPECT_EQ(r.RDIR, 30.0f);
  EXPECT_EQ(r.RUREF, 2.0f);
  EXPECT_GT(r.RCONC, 0.0f);
  EXPECT_EQ(r.RKST, 5);
  EXPECT_EQ(AREAXY.XVERT, xv);
  EXPECT_EQ(AREAXY.YVERT, yv);
  // Far away the area is a point source of its whole emission: 250 x 125 m
  // at 1 g/(s m2) seen from 60 km at 2 m/s in class E (no lid), within a few
  // per cent.
  METPAR.KSTAB = 5;
  HSIGMA(60000.0f);
  VSIGMA(60000.0f);
  const double sy = DSPSTA.SY, sz = DSPSTA.SZ;
  const double point =
      250.0 * 125.0 * 1.0E6 / (M_PI * 2.0 * sy * sz) * std::exp(-0.5 * 49.0 / (sz * sz));
  EXPECT_NEAR(r.RCONC / point, 1.0, 0.03);
}

}  // namespace
