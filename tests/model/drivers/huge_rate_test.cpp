// An absurd emission rate (the dialogue takes any positive 32-bit number) must
// not carry the meteorology loop's stored values to infinity: the emission
// factor Q * 1.0E6 and the concentrations keep the largest finite 32-bit value
// instead, which the report shows as a field of asterisks.
//
// Two ways to overflow are covered: the factor itself (Q above about 3.4E32),
// and a factor still within range multiplied by a dilution term above 1 (a
// ground-level release with no initial size, seen 1 m downwind, where the
// spreads are centimetres).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "../physics/reference_stack.h"
#include "drivers/maxmet.h"
#include "sources.h"
#include "state.h"

namespace {

using namespace tv;

void full_classes() {
  METPAR.NSTAB = 6;
  for (int k = 1; k <= 6; ++k) ARRAYS.KST[k] = k;
}

void point(float q) {
  test::reference_stack();
  RUNSW.POINT = true;
  SRCPAR.Q = q;
  METPAR.HANE = 10.0f;
  METPAR.UINP = 1.0f;
  full_classes();
}

void volume(float q) {
  test::volume_source(0.0f, 0.0f, 0.0f, q);
  full_classes();
}

// A rural area of sides 20 m and 10 m at ground level, the direction searched.
void area(float q) {
  test::area_source(0.0f, 20.0f, 10.0f, q, true);
  full_classes();
}

TEST(HugeEmissionRate, MeteorologyLoopKeepsEveryStoredValueFinite) {
  struct Case {
    const char* what;
    void (*source)(float);
    float q, x;
    bool factor_saturated;  // Q * 1.0E6 is beyond the 32-bit range
    bool conc_saturated;    // the factor times the dilution term is too
  } cases[] = {
      {"point, rate 3E38", point, 3.0E38f, 1000.0f, true, false},
      {"point, largest rate", point, FLT_MAX, 300.0f, true, false},
      {"volume, rate 3E38", volume, 3.0E38f, 100.0f, true, false},
      {"volume, 3E38 at 1 m", volume, 3.0E38f, 1.0f, true, true},
      {"volume, 1E32 at 1 m", volume, 1.0E32f, 1.0f, false, true},
      {"area, rate 3E38", area, 3.0E38f, 100.0f, true, true},
      {"area, 1E32 at 1 m", area, 1.0E32f, 1.0f, false, true},
  };
  for (const auto& c : cases) {
    c.source(c.q);
    RECEPT.X = c.x;
    MAXMET();
    const float qfac = DSPSTA.QFAC;
    EXPECT_TRUE(std::isfinite(qfac)) << c.what;
    if (c.factor_saturated) {
      EXPECT_EQ(qfac, FLT_MAX) << c.what;
    } else {
      EXPECT_EQ(qfac, r32(double(c.q) * double(1.0E6f))) << c.what;
    }
    EXPECT_TRUE(std::isfinite(STKPAR.CRES)) << c.what;
    const float conc = MAXREC.RECCON.RCONC;
    EXPECT_TRUE(std::isfinite(conc)) << c.what;
    if (c.conc_saturated) {
      // The overflow was real and is held at the largest finite value.
      EXPECT_EQ(conc, FLT_MAX) << c.what;
    } else {
      // The saturated factor diluted: far above any real value, below the limit.
      EXPECT_GT(conc, 1.0E30f) << c.what;
      EXPECT_LT(conc, FLT_MAX) << c.what;
    }
  }
}

// An ordinary rate is untouched: the factor is the plain 32-bit product.
TEST(HugeEmissionRate, OrdinaryRateKeepsItsFactor) {
  point(40.0f);
  RECEPT.X = 1000.0f;
  MAXMET();
  EXPECT_EQ(DSPSTA.QFAC, 4.0E7f);
  EXPECT_GT(MAXREC.RECCON.RCONC, 0.0f);
  EXPECT_LT(MAXREC.RECCON.RCONC, 1.0E6f);
}

}  // namespace
