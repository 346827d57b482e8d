// Absurd but accepted stack answers through the whole chain of a point source
// at one distance (STKWND, RISDST, WAKTST, PLMHGT, PTSIGM, PTCONC): a stack
// height, diameter, exit velocity, building size or distance at or near the
// 32-bit limit keeps every stored value finite. Where a formula goes beyond
// the range the value is held at the largest finite 32-bit value; the report
// prints such a value as asterisks, as it would a number merely too wide, but
// no infinity or NaN is carried on into the later formulas.
//
// Every class of both land uses, with and without transitional rise, so that
// the buoyant, momentum, stable, wake and cubic branches are all taken.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "physics/kernel.h"
#include "physics/plume_rise.h"
#include "physics/wake.h"
#include "reference_stack.h"
#include "state.h"

namespace tv {
namespace {

struct Huge {
  const char* what;
  float hs = 50.0f, ds = 2.0f, vs = 15.0f, hbc = 0.0f, hwc = 0.0f, x = 1000.0f;
};

// The reference stack (50 m, 2 m, 15 m/s, 400 K), one or two answers replaced.
const Huge kCases[] = {
    {"stack height 3E38", 3.0E38f},
    {"stack height 1E30", 1.0E30f},
    {"diameter 3E38", 50.0f, 3.0E38f},
    {"diameter 1E30", 50.0f, 1.0E30f},
    {"exit velocity 3E38", 50.0f, 2.0f, 3.0E38f},
    {"exit velocity 1E30", 50.0f, 2.0f, 1.0E30f},
    {"diameter and exit velocity 3E38", 50.0f, 3.0E38f, 3.0E38f},
    {"stack height, diameter and exit velocity 3E38", 3.0E38f, 3.0E38f, 3.0E38f},
    {"building 3E38 high, 40 m wide", 30.0f, 2.0f, 15.0f, 3.0E38f, 40.0f},
    {"building 25 m high, 3E38 wide", 30.0f, 2.0f, 15.0f, 25.0f, 3.0E38f},
    {"building 3E38 high and wide", 30.0f, 2.0f, 15.0f, 3.0E38f, 3.0E38f},
    {"stack height 3E38 beside a building", 3.0E38f, 2.0f, 15.0f, 25.0f, 40.0f},
    {"diameter 3E38 beside a building", 30.0f, 3.0E38f, 15.0f, 25.0f, 40.0f},
    {"exit velocity 3E38 beside a building", 30.0f, 2.0f, 3.0E38f, 25.0f, 40.0f},
    {"distance 3E38", 50.0f, 2.0f, 15.0f, 0.0f, 0.0f, 3.0E38f},
    {"distance 3E38, diameter 3E38", 50.0f, 3.0E38f, 15.0f, 0.0f, 0.0f, 3.0E38f},
    {"distance 3E38 beside a building", 30.0f, 2.0f, 15.0f, 25.0f, 40.0f, 3.0E38f},
};

TEST(HugeStackAnswer, EveryStoredValueOfThePointChainStaysFinite) {
  const char* const names[] = {"US", "XFR", "XFRB", "XFRM", "DHFIN", "H2HB", "ZWKB", "ZWKM", "DHX",
      "HEFF", "SY", "SZ", "SGBID", "XVOFY", "XVOFZ", "VVERT", "CRES", "ZI"};
  for (const Huge& c : kCases) {
    for (const bool rural : {true, false}) {
      for (int kstab = 1; kstab <= 6; ++kstab) {
        for (const bool trnmod : {false, true}) {
          SCOPED_TRACE(std::string(c.what) + (rural ? ", rural" : ", urban") + ", class " +
                       std::to_string(kstab) + (trnmod ? ", transitional" : ""));
          test::flat_setting(rural, kstab, trnmod, 293.0f);
          STKPAR.HS = c.hs;
          STKPAR.DS = c.ds;
          STKPAR.VS = c.vs;
          STKPAR.TS = 400.0f;
          // The fluxes as the dialogue stores them, held in range.
          const double vs = c.vs, ds = c.ds;
          PLMPAR.FB = sat32(9.80616f * vs * ds * ds * (400.0 - 293.0) / (4.0 * 400.0));
          PLMPAR.FM = sat32(293.0 * vs * vs * ds * ds / (4.0 * 400.0));
          STKPAR.HBC = c.hbc;
          STKPAR.HWC = c.hwc;
          METPAR.ZREF = 10.0f;
          METPAR.HANE = 10.0f;
          METPAR.UREF = kstab >= 5 ? 2.0f : 5.0f;
          DSPSTA.PEXP = kstab >= 5 ? 0.55f : 0.15f;
          METPAR.ZI = kstab >= 5 ? 10000.0f : 1600.0f;
          RECEPT.X = c.x;
          test::point_chain();
          const float got[] = {DSPSTA.US, PLMPAR.XFR, PLMPAR.XFRB, PLMPAR.XFRM, PLMPAR.DHFIN,
              PLMPAR.H2HB, PLMPAR.ZWKB, PLMPAR.ZWKM, PLMPAR.DHX, PLMPAR.HEFF, DSPSTA.SY, DSPSTA.SZ,
              PLMPAR.SGBID, PLMPAR.XVOFY, PLMPAR.XVOFZ, STKPAR.VVERT, STKPAR.CRES, METPAR.ZI};
          for (size_t i = 0; i < std::size(got); ++i)
            EXPECT_TRUE(std::isfinite(got[i])) << names[i] << " = " << got[i];
        }
      }
    }
  }
}

// What the holding at the limit gives in the simplest case: a jet of 3E38 m/s
// from 2 m in a light wind (1 m/s at 10 m, 1.27 at the stack top) rises by the
// momentum formula 3 DS VS / US, 4.7E38, beyond the range, so the final rise is
// the largest 32-bit value; so is the neutral distance to final rise,
// 4 DS (VS + 3 US)^2 / (VS US), 6.3E38.
TEST(HugeStackAnswer, MomentumRiseOfAHugeJetIsHeldAtTheLimit) {
  test::reference_stack();
  test::neutral_class_d();
  METPAR.UREF = 1.0f;
  STKPAR.VS = 3.0E38f;
  STKPAR.TS = METPAR.TA;  // no buoyancy: the momentum branch
  PLMPAR.FB = 0.0f;
  PLMPAR.FM = sat32(293.0 * 3.0E38 * 3.0E38 * 4.0 / (4.0 * 293.0));
  STKWND();
  RISDST();
  EXPECT_EQ(PLMPAR.XFRM, FLT_MAX);
  FINRIS();
  EXPECT_FALSE(PHYSW.BUOYNT);
  EXPECT_EQ(PLMPAR.DHFIN, FLT_MAX);
}

}  // namespace
}  // namespace tv
