// Stack-top wind and plume rise. Expected figures are the reference stack
// worked through the rise formulas by hand, step by step (five significant
// digits), and values recomputed by hand and with an independent
// double-precision evaluation of the same formulas.
#include <cmath>

#include <gtest/gtest.h>

#include "digits.h"
#include "physics/plume_rise.h"
#include "reference_stack.h"
#include "state.h"

namespace tv {
namespace {

using test::neutral_class_d;
using test::reference_stack;
using test::stable_class_f;

TEST(PlumeRise, WorkedExampleClassD) {
  reference_stack();
  neutral_class_d();
  EXPECT_ROUNDS_TO(PLMPAR.FB, "39.347");
  EXPECT_EQ(PLMPAR.FM, 164.8125f);
  STKWND();
  EXPECT_ROUNDS_TO(DSPSTA.US, "6.3653");
  RISDST();
  EXPECT_ROUNDS_TO(PLMPAR.XFRB, "486.43");
  EXPECT_ROUNDS_TO(PLMPAR.XFRM, "97.406");
  EXPECT_EQ(PLMPAR.XFR, PLMPAR.XFRB);
  FINRIS();
  EXPECT_EQ(PLMPAR.DELT, 107.0f);
  EXPECT_TRUE(PHYSW.BUOYNT);
  EXPECT_ROUNDS_TO(PLMPAR.DHFIN, "52.880");
  EXPECT_EQ(TIPHGT(DSPSTA.US, STKPAR.VS, STKPAR.HS, STKPAR.DS), 50.0f);
  MOMRIS(500.0f);
  EXPECT_ROUNDS_TO(PLMPAR.DHMOM, "12.746");
}

// The crossover of the reference stack is 18.457 K: a difference just above
// is buoyant, just below is not (then the rise is 3 DS VS / US).
TEST(PlumeRise, CrossoverTemperatureClassD) {
  struct Case {
    float delt;
    bool buoyant;
  };
  for (Case c : {Case{18.4580f, true}, Case{18.4560f, false}}) {
    reference_stack();
    neutral_class_d();
    METPAR.TA = r32(double(STKPAR.TS) - c.delt);
    STKWND();
    FINRIS();
    EXPECT_EQ(PHYSW.BUOYNT, c.buoyant) << c.delt;
    if (!c.buoyant) {
      EXPECT_ROUNDS_TO(PLMPAR.DHFIN, "14.139");
    }
  }
}

// A difference exactly at the crossover counts as buoyant. With VS / DS^2 = 1
// the cube root is exactly 1 and the crossover is the 32-bit value of
// 0.0297 TS; TS is chosen so that it is exactly 30 K, and TS - 30 is exact.
TEST(PlumeRise, CrossoverIsInclusive) {
  reference_stack();
  neutral_class_d();
  STKPAR.DS = 2.0f;
  STKPAR.VS = 4.0f;
  float ts = 1010.0f;
  while (r32(0.0297f * double(ts)) != 30.0f && ts < 1010.2f) ts = std::nextafter(ts, 2000.0f);
  ASSERT_EQ(r32(0.0297f * double(ts)), 30.0f);
  STKPAR.TS = ts;
  PLMPAR.FB = 10.0f;
  DSPSTA.US = 5.0f;
  METPAR.TA = ts - 30.0f;
  FINRIS();
  EXPECT_EQ(PLMPAR.DELT, 30.0f);
  EXPECT_TRUE(PHYSW.BUOYNT);
  METPAR.TA = std::nextafter(METPAR.TA, 2000.0f);
  FINRIS();
  EXPECT_FALSE(PHYSW.BUOYNT);
}

TEST(PlumeRise, WorkedExampleClassF) {
  reference_stack();
  stable_class_f();
  EXPECT_ROUNDS_TO(METPAR.SPAR, "0.0011714");
  EXPECT_ROUNDS_TO(METPAR.SQRTS, "0.034225");
  STKWND();
  EXPECT_ROUNDS_TO(DSPSTA.US, "4.8469");
  RISDST();
  EXPECT_ROUNDS_TO(PLMPAR.XFRB, "293.36");
  EXPECT_ROUNDS_TO(PLMPAR.XFRM, "222.45");
  EXPECT_EQ(PLMPAR.XFR, PLMPAR.XFRB);
  FINRIS();
  EXPECT_TRUE(PHYSW.BUOYNT);
  EXPECT_ROUNDS_TO(PLMPAR.DHFIN, "49.570");
  // Beyond XFRM the momentum rise is 19.053 m; the jet cap 18.569 m applies.
  MOMRIS(500.0f);
  EXPECT_ROUNDS_TO(PLMPAR.DHMOM, "18.569");
  // A wider stack raises the cap (to 37.1 m) without changing the stable rise
  // itself, which depends on FM, US, VS and SQRTS only.
  STKPAR.DS = 4.0f;
  MOMRIS(500.0f);
  EXPECT_ROUNDS_TO(PLMPAR.DHMOM, "19.053");
}

// The stable crossover 0.019582 VS TA SQRTS is 2.9455 K for the reference stack.
TEST(PlumeRise, StableCrossoverAndMomentumRise) {
  reference_stack();
  stable_class_f();
  STKWND();
  RISDST();
  METPAR.TA = 398.0f;  // 2 K below the gas: below the stable crossover
  METPAR.SPAR = r32(9.80616f * double(0.035f) / METPAR.TA);
  METPAR.SQRTS = r32(std::sqrt(double(METPAR.SPAR)));
  FINRIS();
  EXPECT_FALSE(PHYSW.BUOYNT);
  // Momentum-dominated: the smaller of 1.5 (FM / (US SQRTS))^(1/3) and 3 DS VS / US.
  const double us = DSPSTA.US, sq = METPAR.SQRTS;
  const double mom = 1.5 * std::pow(PLMPAR.FM / (us * sq), 0.333333);
  const double jet = 3.0 * 2.0 * 15.0 / us;
  EXPECT_NEAR(PLMPAR.DHFIN, std::min(mom, jet), 1e-4 * std::min(mom, jet));
}

// Near calm the calm-wind limit 4 FB^0.25 / SPAR^0.375 is below the stable
// buoyant rise and is used: 125.90 m for the reference stack (buoyant form
// 133.2 m at 0.25 m/s), 502.69 m for FB = 1.0E4 (buoyant form 531.38 m at 1 m/s).
TEST(PlumeRise, StableCalmLimit) {
  struct Case {
    float fb, us;
    const char* dhfin;
  };
  for (Case c : {Case{0.0f, 0.25f, "125.90"}, Case{1.0e4f, 1.0f, "502.69"}}) {
    reference_stack();
    stable_class_f();
    if (c.fb > 0.0f) PLMPAR.FB = c.fb;
    DSPSTA.US = c.us;
    FINRIS();
    ASSERT_TRUE(PHYSW.BUOYNT);
    EXPECT_ROUNDS_TO(PLMPAR.DHFIN, c.dhfin);
  }
}

// The stable crossover 0.019582 VS TA SQRTS is 2.9455 K for the reference
// stack; it does not depend on TS, so TS brackets it.
TEST(PlumeRise, StableCrossoverClassF) {
  struct Case {
    float delt;
    bool buoyant;
  };
  for (Case c : {Case{2.9456f, true}, Case{2.9454f, false}}) {
    reference_stack();
    stable_class_f();
    STKPAR.TS = r32(double(METPAR.TA) + c.delt);
    STKWND();
    FINRIS();
    EXPECT_EQ(PHYSW.BUOYNT, c.buoyant) << c.delt;
  }
}

// FB = 55 exactly takes the 119 FB^0.4 distance (591.14 m, not 599.68 m of the
// other form), the 38.71 FB^0.6 / US rise and the 0.00575 crossover (11.103 K).
TEST(PlumeRise, BuoyancyFluxOf55) {
  reference_stack();
  neutral_class_d();
  PLMPAR.FB = 55.0f;
  STKWND();
  RISDST();
  EXPECT_ROUNDS_TO(PLMPAR.XFRB, "591.14");
  FINRIS();
  EXPECT_TRUE(PHYSW.BUOYNT);
  EXPECT_ROUNDS_TO(PLMPAR.DHFIN, "67.333");
  METPAR.TA = r32(400.0 - 11.102);
  FINRIS();
  EXPECT_FALSE(PHYSW.BUOYNT);
  METPAR.TA = r32(400.0 - 11.104);
  FINRIS();
  EXPECT_TRUE(PHYSW.BUOYNT);
}

// No buoyancy (gas as warm as the air): both distances are the momentum
// distance 97.406 m and the final rise is momentum-dominated, 3 DS VS / US.
TEST(PlumeRise, NoBuoyancy) {
  reference_stack();
  neutral_class_d();
  METPAR.TA = STKPAR.TS;
  PLMPAR.FB = 0.0f;
  STKWND();
  RISDST();
  EXPECT_EQ(PLMPAR.XFRB, PLMPAR.XFRM);
  EXPECT_ROUNDS_TO(PLMPAR.XFR, "97.406");
  FINRIS();
  EXPECT_FALSE(PHYSW.BUOYNT);
  EXPECT_ROUNDS_TO(PLMPAR.DHFIN, "14.139");
}

TEST(PlumeRise, StackTopWindRules) {
  struct Case {
    float hs, zref, uref, pexp;
    double us;
    const char* why;
  };
  const Case cases[] = {
      {10.0f, 5.0f, 4.0f, 0.5f, 4.0 * std::sqrt(2.0), "10 m scales by (HS / ZREF)^PEXP"},
      {9.9f, 10.0f, 4.0f, 0.5f, 4.0, "short stack, 10 m anemometer: unchanged"},
      {8.0f, 5.0f, 4.0f, 0.5f, 4.0, "short stack, low anemometer: unchanged"},
      {8.0f, 20.0f, 4.0f, 0.5f, 4.0 * std::sqrt(0.5), "short stack, high anemometer"},
      {8.0f, 20.0f, 1.0f, 0.5f, 1.0, "never below 1 m/s"},
      {50.0f, 10.0f, 0.5f, 0.07f, 1.0, "never below 1 m/s"},
  };
  for (const Case& c : cases) {
    reset_state();
    STKPAR.HS = c.hs;
    METPAR.ZREF = c.zref;
    METPAR.UREF = c.uref;
    DSPSTA.PEXP = c.pexp;
    STKWND();
    EXPECT_EQ(DSPSTA.US, r32(c.us)) << c.why;
  }
}

TEST(PlumeRise, StackTipDownwash) {
  struct Case {
    float u, v, h, d, result;
  };
  const Case cases[] = {
      {12.0f, 15.0f, 50.0f, 2.0f, 49.0f},  // 50 - 4 (1.5 - 1.25)
      {10.0f, 15.0f, 50.0f, 2.0f, 50.0f},  // V = 1.5 U exactly: no downwash
      {10.0f, 0.1f, 5.0f, 10.0f, 0.0f},    // would be -24.8: floored at 0
  };
  for (const Case& c : cases) EXPECT_EQ(TIPHGT(c.u, c.v, c.h, c.d), c.result) << c.u << " " << c.v;
}

// The momentum rise stops growing at XFRM and never exceeds 3 DS VS / US.
TEST(PlumeRise, MomentumRiseLimits) {
  reference_stack();
  neutral_class_d();
  STKWND();
  RISDST();
  MOMRIS(PLMPAR.XFRM);
  const float at_xfrm = PLMPAR.DHMOM;
  MOMRIS(10.0f * PLMPAR.XFRM);
  EXPECT_EQ(PLMPAR.DHMOM, at_xfrm);
  MOMRIS(10.0f);
  EXPECT_LT(PLMPAR.DHMOM, at_xfrm);
  // A slow jet under a strong momentum flux hits the cap.
  STKPAR.VS = 1.0f;
  PLMPAR.FM = 1.0e4f;
  MOMRIS(PLMPAR.XFRM);
  EXPECT_EQ(PLMPAR.DHMOM, r32(3.0 * 2.0 * 1.0 / DSPSTA.US));
}

TEST(PlumeRise, TransitionalRise) {
  reference_stack();
  neutral_class_d();
  STKWND();
  RISDST();
  FINRIS();
  // Below 1 m the buoyant part uses 1 m.
  TRNRIS(0.5f);
  const float at_half = PLMPAR.DHBUOY;
  TRNRIS(1.0f);
  EXPECT_EQ(PLMPAR.DHBUOY, at_half);
  // At 100 m: 1.6 (FB 100^2)^(1/3) / US = 18.419 m, above the momentum rise.
  TRNRIS(100.0f);
  EXPECT_ROUNDS_TO(PLMPAR.DHBUOY, "18.419");
  EXPECT_EQ(PLMPAR.DHX, PLMPAR.DHBUOY);
  // Beyond XFRB the buoyant part stops growing (52.879 m here, a hair below
  // the final rise 52.880 m because of the 0.333333 power), and the rise
  // never exceeds the final rise of the case.
  TRNRIS(5000.0f);
  EXPECT_ROUNDS_TO(PLMPAR.DHX, "52.879");
  EXPECT_LE(PLMPAR.DHX, PLMPAR.DHFIN);
  PLMPAR.DHFIN = 30.0f;
  TRNRIS(5000.0f);
  EXPECT_EQ(PLMPAR.DHX, 30.0f);
  // A flux below 1.0E-10 is raised in the shared state.
  PLMPAR.FB = 0.0f;
  TRNRIS(100.0f);
  EXPECT_EQ(PLMPAR.FB, 1.0e-10f);
}

TEST(PlumeRise, ReleaseHeight) {
  reset_state();
  STKPAR.HS = 10.0f;
  PLMPAR.ZT = 25.0f;
  OPTSW.ELEV = true;
  RELHGT();
  EXPECT_EQ(PLMPAR.HEFF, -15.0f);  // not floored here
  EXPECT_EQ(PLMPAR.HPLUM, 10.0f);
  EXPECT_EQ(PLMPAR.ZT, 25.0f);
  OPTSW.ELEV = false;
  OPTSW.FLAT = true;
  RELHGT();
  EXPECT_EQ(PLMPAR.ZT, 0.0f);
  EXPECT_EQ(PLMPAR.HEFF, 10.0f);
}

}  // namespace
}  // namespace tv
