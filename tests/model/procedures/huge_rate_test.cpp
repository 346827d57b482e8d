// An absurd emission rate through the procedures that compute their own
// concentrations from the rate: each result keeps the largest finite 32-bit
// value instead of becoming infinite. The set-ups are those of the procedures'
// own tests, whose concentrations at 10 g/s (cavity 5346 and 4007, alternative
// cavity 3809, fumigation 37.6 ug/m3) scaled to 3E38 g/s all lie far beyond the
// 32-bit range.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "flux_stack.h"
#include "procedures/alternative_cavity.h"
#include "procedures/cavity.h"
#include "procedures/complex_terrain.h"
#include "procedures/fumigation.h"
#include "report_capture.h"

namespace tv {
namespace {

constexpr float kHuge = 3.0E38f;

class HugeRate : public test::Procedure {
 protected:
  // A stack after the flux step, the rate given.
  void stack(float HS, float DS, float VS, float TS, float Q) {
    test::stack_after_flux(HS, DS, VS, TS);
    METPAR.HANE = METPAR.ZREF = 10.0f;
    SRCPAR.Q = Q;
  }
};

TEST_F(HugeRate, RegulatoryCavityConcentrationsStayFinite) {
  stack(30.0f, 2.0f, 5.0f, 350.0f, kHuge);
  SRCPAR.HB = 25.0f;
  SRCPAR.BMIN = 20.0f;
  SRCPAR.BMAX = 40.0f;
  regulatory_cavity();
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(ARRAYS.CAVCON[k], FLT_MAX) << k;
}

TEST_F(HugeRate, AlternativeCavityConcentrationStaysFinite) {
  float conc = 0, len = 0;
  CAVITY2(io::CONSOLE, io::REPORT, 5.0f, 30.0f, 10.0f, 1.0f, 400.0f, 293.0f, kHuge, 25.0f, 40.0f,
      20.0f, false, conc, len);
  EXPECT_EQ(conc, FLT_MAX);
  EXPECT_FLOAT_EQ(len, 55.62492f) << "the geometry does not depend on the rate";
}

TEST_F(HugeRate, FumigationConcentrationStaysFinite) {
  OPTSW.RURAL = true;
  RUNSW.POINT = true;
  stack(50.0f, 2.0f, 15.0f, 400.0f, kHuge);
  float c = 0, x = 0;
  FUMINV(c, x);
  EXPECT_EQ(c, FLT_MAX);
  EXPECT_TRUE(std::isfinite(x));
  EXPECT_GT(x, 0.0f);
}

// 0.25 * 1E6 * 2.032 * 3E38 / (10 * 1 * 1000) = 1.5E40 at the plume centre.
TEST_F(HugeRate, ValleyConcentrationStaysFinite) {
  EXPECT_EQ(valley_concentration(kHuge, 0.0f, 10.0f, 1.0f, 1000.0f), FLT_MAX);
  // Within the range nothing changes: 0.25 * 1E6 * 2.032 * 10 / 10000 = 508.
  EXPECT_FLOAT_EQ(valley_concentration(10.0f, 0.0f, 10.0f, 1.0f, 1000.0f), 508.0f);
}

}  // namespace
}  // namespace tv
