// The Newton solver of the virtual-distance and wake-rise cubics, and its
// warning line in the report.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "io/io.h"
#include "physics/plume_rise.h"
#include "physics/sigmas.h"
#include "physics/wake.h"
#include "reference_stack.h"
#include "state.h"

namespace tv {
namespace {

const std::string kWarning = " NO CONVERGENCE IN SUBROUTINE CUBIC\r\n";

// Catches what the routines write to the report.
class CubicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    io::attach(io::REPORT, &report_);
  }
  void TearDown() override { io::attach(io::REPORT, static_cast<std::ostream*>(nullptr)); }
  std::string report() {
    io::flush_all();
    return report_.str();
  }
  std::ostringstream report_;
};

TEST_F(CubicTest, ConvergesOnASimpleRoot) {
  float root = -1.0f;
  CUBIC(1.0f, 1.0f, -3.0f, 5.0f, 1.0e-4f, root);  // (z - 1)(z^2 + 2z + 3)
  EXPECT_EQ(root, 1.0f);
  EXPECT_EQ(report(), "");
}

// z^3 - 2z + 2 from 0 cycles 0, 1, 0, 1, ...: after 24 steps the warning is
// written (once per call) and the root is the mean of Z(24) = 1 and Z(25) = 0.
TEST_F(CubicTest, NoConvergenceWarnsAndAveragesTheLastTwo) {
  float root = -1.0f;
  CUBIC(0.0f, -2.0f, 2.0f, 0.0f, 1.0e-4f, root);
  EXPECT_EQ(root, 0.5f);
  EXPECT_EQ(report(), kWarning);
  CUBIC(0.0f, -2.0f, 2.0f, 0.0f, 1.0e-4f, root);
  EXPECT_EQ(report(), kWarning + kWarning);
}

// Urban classes A and B: the vertical virtual distance is the root of the
// squared law, over initial sizes from just above 0.01 m to 5 km.
TEST_F(CubicTest, UrbanVirtualDistanceSweep) {
  int cases = 0;
  for (int kstab : {1, 2}) {
    for (double size = 0.011; size <= 5000.0; size *= 1.07) {
      reset_state();
      OPTSW.URBAN = true;
      METPAR.KSTAB = kstab;
      STKPAR.SZINIT = r32(size);
      VIRTDZ(0.0f);
      VSIGMA(PLMPAR.XVOFZ);
      ASSERT_NEAR(DSPSTA.SZ, STKPAR.SZINIT, 1e-5 * STKPAR.SZINIT) << size;
      ++cases;
    }
  }
  EXPECT_GT(cases, 300);
  EXPECT_EQ(report(), "");
}

// The wake rise through the meteorology loop's order of calls, over every class
// and wind speed, rural and urban, and a range of buildings, stacks and
// receptor distances, in the Schulman-Scire regime: no cubic fails to settle.
TEST_F(CubicTest, WakeRiseSweep) {
  const float speeds[] = {
      1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 8.0f, 10.0f, 15.0f, 20.0f};
  const int nspeeds[] = {5, 9, 11, 13, 9, 7};
  const float pex_rural[] = {0.07f, 0.07f, 0.10f, 0.15f, 0.35f, 0.55f};
  const float pex_urban[] = {0.15f, 0.15f, 0.20f, 0.25f, 0.30f, 0.30f};
  struct Stack {
    float ds, vs, ts;
  };
  const Stack stacks[] = {
      {0.3f, 3.0f, 300.0f}, {2.0f, 15.0f, 400.0f}, {5.0f, 25.0f, 600.0f}, {1.0f, 0.5f, 293.0f}};
  int wake_cases = 0;
  for (bool rural : {true, false}) {
    for (int k = 1; k <= 6; ++k) {
      for (int j = 0; j < nspeeds[k - 1]; ++j) {
        for (const Stack& st : stacks) {
          for (float hbc : {5.0f, 15.0f, 40.0f, 100.0f}) {
            for (float wf : {0.5f, 1.0f, 3.0f, 8.0f}) {
              for (float hf : {0.5f, 1.0f, 1.2f}) {
                test::flat_setting(rural, k, false, 293.0f);
                STKPAR.DS = st.ds;
                STKPAR.VS = st.vs;
                STKPAR.TS = st.ts;
                test::set_fluxes();
                STKPAR.HBC = hbc;
                STKPAR.HWC = hbc * wf;
                STKPAR.HS = r32(hbc * hf);
                METPAR.ZREF = 10.0f;
                METPAR.UREF = speeds[j];
                DSPSTA.PEXP = rural ? pex_rural[k - 1] : pex_urban[k - 1];
                STKWND();
                RISDST();
                WAKTST();
                if (!PHYSW.WAKESS) continue;
                ++wake_cases;
                for (float x : {100.0f, 1000.0f, 10000.0f}) {
                  RECEPT.X = x;
                  OPTSW.RECOMP = true;
                  PLMHGT();
                  PTSIGM();
                  ASSERT_GT(PLMPAR.DHX, 0.0f);
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(wake_cases, 2000);
  EXPECT_EQ(report(), "");
}

}  // namespace
}  // namespace tv
