// Building wake, plume height and point-source spreads. Expected figures are
// the reference stack beside a building worked through by hand, step by step
// (five significant digits), and, for the second wake case and the far-wake
// spreads, an independent double-precision evaluation of the same formulas (a
// separate script, not this code), rounded to five digits.
#include <cmath>

#include <gtest/gtest.h>

#include "digits.h"
#include "physics/plume_rise.h"
#include "physics/wake.h"
#include "reference_stack.h"
#include "state.h"

namespace tv {
namespace {

// The reference stack in class D at 5 m/s with a building (none when 0).
using test::class_d_case;

// The Schulman-Scire rise at XFR, from distances of XFR on. The first row is
// the reference stack beside a 40 m by 60 m building, worked by hand. The
// second is a wide building (150 m) under a plume that stays below 1.2
// building heights: the lateral term comes from the wake's sigma-y (the squat
// floor 0.35 HWC = 52.5 m beats the sigma-z floor 25.334 m), so WLAT > 0; its
// figures come from the independent evaluation.
TEST(Wake, SchulmanScireRise) {
  struct Case {
    float hs, hwc;
    const char *dhmom, *h2hb, *sy, *sz, *wlat, *r0wk, *cbuoy, *cmom, *zwkb, *zwkm, *heff;
  };
  const Case cases[] = {
      {50.0f, 60.0f, "11.936", "61.936", nullptr, "20.322", "0", "28.740", "-1.5041E5", "-2070.6",
          "15.951", "0.29894", "65.951"},
      {35.0f, 150.0f, "12.616", "47.616", "52.500", "25.334", "68.094", "35.828", "-1.7660E5",
          "-2431.1", "6.8808", "0.10271", "41.881"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hwc);
    class_d_case(c.hs, 40.0f, c.hwc);
    EXPECT_TRUE(PHYSW.WAKE);
    EXPECT_TRUE(PHYSW.WAKESS);
    EXPECT_ROUNDS_TO(PLMPAR.DHMOM, c.dhmom);  // at 2 building heights, 80 m
    EXPECT_ROUNDS_TO(PLMPAR.H2HB, c.h2hb);
    EXPECT_EQ(DSPSTA.LB, 40.0f);
    EXPECT_TRUE(PHYSW.SQUAT);
    EXPECT_FALSE(PHYSW.TALL);
    EXPECT_FALSE(PHYSW.SSQUAT);
    RECEPT.X = 1000.0f;  // beyond XFR
    PLMHGT();
    EXPECT_FALSE(OPTSW.RECOMP);
    // State left by the rise at XFR: the spreads at 3 LB.
    EXPECT_EQ(DSPSTA.X3LB, 120.0f);
    if (c.sy) {
      EXPECT_ROUNDS_TO(DSPSTA.SY, c.sy);
    }
    EXPECT_ROUNDS_TO(DSPSTA.SZ, c.sz);
    EXPECT_ROUNDS_TO(DSPSTA.WLAT, c.wlat);
    EXPECT_ROUNDS_TO(DSPSTA.R0WK, c.r0wk);
    EXPECT_ROUNDS_TO(DSPSTA.CBUOY, c.cbuoy);
    EXPECT_ROUNDS_TO(DSPSTA.CMOM, c.cmom);
    EXPECT_ROUNDS_TO(PLMPAR.ZWKB, c.zwkb);
    EXPECT_ROUNDS_TO(PLMPAR.ZWKM, c.zwkm);
    EXPECT_EQ(PLMPAR.DHFIN, PLMPAR.ZWKB);
    EXPECT_EQ(PLMPAR.DHX, PLMPAR.DHFIN);
    EXPECT_ROUNDS_TO(PLMPAR.HEFF, c.heff);
    EXPECT_EQ(PLMPAR.HPLUM, PLMPAR.HEFF);
  }
}

// The rest of that case: the wake factor and the vertical virtual
// source at 3 LB, then the spreads at 1000 m, in the far wake: ordinary
// sigma-y (the plume is above 1.2 building heights), the far-wake sigma-z from
// a virtual source 735.92 m beyond the wake's end, no buoyancy-induced spread.
TEST(Wake, WorkedExampleSpreads) {
  class_d_case(50.0f, 40.0f, 60.0f);
  RECEPT.X = 1000.0f;
  PLMHGT();
  EXPECT_ROUNDS_TO(DSPSTA.SZDCY, "0.72580");
  EXPECT_ROUNDS_TO(STKPAR.SZINIT, "34.838");
  EXPECT_ROUNDS_TO(PLMPAR.XVOFZ, "706.55");
  PLMPAR.SGBID = 9.0f;
  PTSIGM();
  EXPECT_ROUNDS_TO(DSPSTA.SY, "68.127");
  EXPECT_EQ(PLMPAR.XVOFY, 0.0f);
  EXPECT_NEAR(PLMPAR.XVOFZ, 735.9249, 1e-3);  // the 32-bit chain differs in the 7th digit
  EXPECT_ROUNDS_TO(DSPSTA.SZ, "45.780");
  EXPECT_EQ(PLMPAR.SGBID, 0.0f);
}

// Closer than XFR the wake rise is taken at the receptor; near the building
// sigma-z is the wake floor SZDCY (0.7 LB + 0.067 (X - 3 LB)) = 24.213 m at 200 m.
TEST(Wake, SchulmanScireNearWake) {
  class_d_case(50.0f, 40.0f, 60.0f);
  RECEPT.X = 200.0f;
  PLMHGT();
  EXPECT_LT(PLMPAR.DHX, PLMPAR.DHFIN);
  EXPECT_EQ(PLMPAR.HEFF, r32(50.0 + PLMPAR.DHX));
  PTSIGM();
  EXPECT_ROUNDS_TO(DSPSTA.SZ, "24.213");
}

TEST(Wake, NoBuilding) {
  for (auto [hbc, hwc] : {std::pair{0.0f, 60.0f}, std::pair{40.0f, 0.0f}}) {
    reset_state();
    STKPAR.HS = 20.0f;
    STKPAR.HBC = hbc;
    STKPAR.HWC = hwc;
    PLMPAR.DHMOM = 123.0f;  // untouched: MOMRIS is not called
    PLMPAR.H2HB = 5.0f;
    DSPSTA.LB = 5.0f;
    WAKTST();
    EXPECT_FALSE(PHYSW.WAKE);
    EXPECT_FALSE(PHYSW.WAKESS);
    EXPECT_EQ(DSPSTA.LB, 0.0f);
    EXPECT_EQ(PLMPAR.H2HB, 0.0f);
    EXPECT_EQ(PLMPAR.DHMOM, 123.0f);
  }
}

// Stack heights at the limits, for a 40 m cube (L = 40 m). Without momentum
// flux H2HB is the stack height; with the jet cap 3 DS VS / US the momentum
// rise is exactly 60 m or 30 m (DS = 2 or 1, VS = 10, US = 1), so the plume
// heights at 2 HB are exact sums.
TEST(Wake, RegimeLimits) {
  const float above_100 = std::nextafter(100.0f, 200.0f);
  const float above_10 = std::nextafter(10.0f, 20.0f);
  struct Case {
    float hs, fm, ds, vs;
    bool wake, ss;
    float h2hb;
    float szdcy;
    const char* why;
  };
  const Case cases[] = {
      {100.0f, 0.0f, 2.0f, 10.0f, true, false, 100.0f, 1.0f, "HB + 1.5 L: Huber-Snyder"},
      {above_100, 0.0f, 2.0f, 10.0f, false, false, 0.0f, -1.0f, "just above: no wake"},
      {60.0f, 0.0f, 2.0f, 10.0f, true, true, 60.0f, 0.75f, "HB + 0.5 L: Schulman-Scire"},
      {60.0f, 1.0e5f, 2.0f, 10.0f, true, true, 120.0f, 0.0f, "H2HB = HB + 2 L: wake kept"},
      {60.0f, 1.0e5f, 2.0f, above_10, false, false, -1.0f, -1.0f, "H2HB above HB + 2 L"},
      {70.0f, 1.0e5f, 1.0f, 10.0f, true, false, 100.0f, 1.0f, "H2HB = HB + 1.5 L: kept"},
      {70.0f, 1.0e5f, 2.0f, 10.0f, false, false, 130.0f, -1.0f, "H2HB above HB + 1.5 L"},
  };
  for (const Case& c : cases) {
    reset_state();
    STBCLS.NEUTRL = true;
    STKPAR.HS = c.hs;
    STKPAR.DS = c.ds;
    STKPAR.VS = c.vs;
    DSPSTA.US = 1.0f;
    PLMPAR.FM = c.fm;
    PLMPAR.XFRM = 1000.0f;
    STKPAR.HBC = 40.0f;
    STKPAR.HWC = 40.0f;
    WAKTST();
    EXPECT_EQ(PHYSW.WAKE, c.wake) << c.why;
    EXPECT_EQ(PHYSW.WAKESS, c.ss) << c.why;
    if (c.h2hb >= 0.0f) {
      EXPECT_EQ(PLMPAR.H2HB, c.h2hb) << c.why;
    }
    EXPECT_EQ(DSPSTA.LB, c.wake ? 40.0f : 0.0f) << c.why;
    if (c.szdcy >= 0.0f) {
      WKFACT();
      EXPECT_EQ(DSPSTA.SZDCY, c.szdcy) << c.why;
    }
  }
}

// A 20 m stack with a weak jet beside a 40 m high building of width hwc, rural
// class D: always in the Schulman-Scire wake.
void low_stack_beside(float hwc) {
  reset_state();
  OPTSW.RURAL = true;
  METPAR.KSTAB = 4;
  STBCLS.NEUTRL = true;
  STKPAR.HS = 20.0f;
  STKPAR.DS = STKPAR.VS = DSPSTA.US = 1.0f;
  STKPAR.HBC = 40.0f;
  STKPAR.HWC = hwc;
  WAKTST();
}

TEST(Wake, BuildingShapes) {
  struct Case {
    float hwc;
    bool tall, squat, ssquat;
  };
  const Case cases[] = {
      {30.0f, true, false, false},   // narrower than high
      {40.0f, false, true, false},   // width equal to height: squat
      {200.0f, false, true, false},  // exactly 5 heights: squat
      {std::nextafter(200.0f, 300.0f), false, false, true},
  };
  for (const Case& c : cases) {
    low_stack_beside(c.hwc);
    ASSERT_TRUE(PHYSW.WAKE) << c.hwc;
    EXPECT_EQ(PHYSW.TALL, c.tall) << c.hwc;
    EXPECT_EQ(PHYSW.SQUAT, c.squat) << c.hwc;
    EXPECT_EQ(PHYSW.SSQUAT, c.ssquat) << c.hwc;
  }
}

// Near wake below 10 LB; at 10 LB exactly the far-wake forms apply (the wake's
// virtual source sets SYINIT). Tall and super-squat buildings share formulas.
TEST(Wake, NearAndFarWakeSigmaY) {
  struct Case {
    float hwc;
    float xd;
    bool far;
    float syinit;
  };
  const Case cases[] = {
      {60.0f, 399.0f, false, 0.0f},
      {60.0f, 400.0f, true, r32(0.35f * 60.0 + 0.5 * 40.0)},  // squat: 0.35 HWC + 0.5 HB
      {30.0f, 300.0f, true, r32(0.85f * 30.0)},               // tall, LB = 30
      {250.0f, 400.0f, true, r32(0.85f * 40.0)},              // super-squat, LB = 40
  };
  for (const Case& c : cases) {
    low_stack_beside(c.hwc);
    WKSIGY(c.xd);
    EXPECT_EQ(STKPAR.SYINIT, c.syinit) << c.hwc << " " << c.xd;
    if (!c.far) {
      // Squat near-wake floor 0.35 HWC + 0.067 (XD - 3 HB).
      EXPECT_EQ(DSPSTA.SY, r32(0.35f * 60.0 + 0.067f * (399.0 - 120.0)));
    }
  }
}

// Sigma-z of the same wake (SZDCY = 1, SZINIT = 1.2 LB = 48 m): just inside
// 10 LB the near-wake floor 0.7 LB + 0.067 (XD - 3 LB) = 46.693 m; at 10 LB
// exactly the far-wake form, sigma-z of a virtual source 1468.4 m behind the
// wake's end, which gives back SZINIT there.
TEST(Wake, NearAndFarWakeSigmaZ) {
  struct Case {
    float xd;
    const char* sz;
    const char* xvofz;
  };
  for (Case c : {Case{399.0f, "46.693", "1468.4"}, Case{400.0f, "48.000", "1468.4"}}) {
    low_stack_beside(60.0f);
    WKSIGZ(c.xd);
    EXPECT_EQ(DSPSTA.SZDCY, 1.0f) << c.xd;
    EXPECT_EQ(STKPAR.SZINIT, 48.0f) << c.xd;
    EXPECT_ROUNDS_TO(PLMPAR.XVOFZ, c.xvofz) << c.xd;
    EXPECT_ROUNDS_TO(DSPSTA.SZ, c.sz) << c.xd;
  }
}

// Regime (b), transitional mode without wake: at XFR the final rise, just
// below it the transitional rise, which is not above the final rise.
TEST(Wake, TransitionalModeAtFinalRiseDistance) {
  class_d_case(50.0f, 0.0f, 0.0f);
  OPTSW.TRNMOD = true;
  RECEPT.X = PLMPAR.XFR;
  PLMHGT();
  EXPECT_ROUNDS_TO(PLMPAR.HEFF, "102.88");
  EXPECT_EQ(PLMPAR.DHX, PLMPAR.DHFIN);
  OPTSW.RECOMP = true;
  RECEPT.X = std::nextafter(PLMPAR.XFR, 0.0f);
  PLMHGT();
  EXPECT_LE(PLMPAR.DHX, PLMPAR.DHFIN);
  EXPECT_EQ(PLMPAR.HEFF, r32(50.0 + PLMPAR.DHX));
}

// Regime (a) of the reference stack's rise (no building) and its spreads at 1000 m: the final rise
// everywhere; sigma-y and sigma-z widened by the buoyancy-induced spread.
TEST(Wake, WorkedExampleNoWake) {
  class_d_case(50.0f, 0.0f, 0.0f);
  RECEPT.X = 1000.0f;
  PLMPAR.DHX = -1.0f;
  PLMHGT();
  EXPECT_EQ(PLMPAR.DHX, -1.0f);  // not touched in this regime
  EXPECT_EQ(PLMPAR.HTIP, 50.0f);
  EXPECT_ROUNDS_TO(PLMPAR.HEFF, "102.88");
  PTSIGM();
  EXPECT_ROUNDS_TO(PLMPAR.SGBID, "15.109");
  EXPECT_ROUNDS_TO(DSPSTA.SY, "69.782");
  EXPECT_ROUNDS_TO(DSPSTA.SZ, "35.472");
  EXPECT_EQ(PLMPAR.XVOFY, 0.0f);
  EXPECT_EQ(PLMPAR.XVOFZ, 0.0f);
}

TEST(Wake, TerrainAdjustment) {
  class_d_case(50.0f, 0.0f, 0.0f);
  OPTSW.FLAT = false;
  OPTSW.ELEV = true;
  PLMPAR.ZT = 150.0f;  // terrain above the plume
  RECEPT.X = 1000.0f;
  PLMHGT();
  EXPECT_EQ(PLMPAR.HEFF, 0.0f);
  EXPECT_ROUNDS_TO(PLMPAR.HPLUM, "102.88");
  // Neither switch: no terrain subtracted, HPLUM left as it was.
  OPTSW.ELEV = false;
  OPTSW.RECOMP = true;
  PLMPAR.HPLUM = 7.0f;
  PLMHGT();
  EXPECT_ROUNDS_TO(PLMPAR.HEFF, "102.88");
  EXPECT_EQ(PLMPAR.HPLUM, 7.0f);
}

// Huber-Snyder regime: stack-tip downwash and transitional rise, the wake
// spreads plus the buoyancy-induced spread.
TEST(Wake, HuberSnyder) {
  class_d_case(50.0f, 30.0f, 60.0f);  // L = 30: 45 < 50 <= 75
  ASSERT_TRUE(PHYSW.WAKE);
  ASSERT_FALSE(PHYSW.WAKESS);
  RECEPT.X = 1000.0f;
  PLMHGT();
  EXPECT_EQ(PLMPAR.DHX, PLMPAR.DHFIN);
  EXPECT_ROUNDS_TO(PLMPAR.HEFF, "102.88");
  PTSIGM();
  EXPECT_ROUNDS_TO(PLMPAR.SGBID, "15.109");
  EXPECT_EQ(DSPSTA.SZDCY, 1.0f);
}

}  // namespace
}  // namespace tv
