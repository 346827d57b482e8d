// Concentration kernel. The reference stack runs the whole chain of a point
// source (rise, spreads, kernel), its figures worked through by hand step by
// step; the other expected values come from an independent double-precision
// evaluation of the image series.
#include <cmath>

#include <gtest/gtest.h>

#include "digits.h"
#include "physics/kernel.h"
#include "physics/wake.h"
#include "reference_stack.h"
#include "state.h"

namespace tv {
namespace {

// A ground-level receptor on the centre line of an unstable or neutral case.
void kernel_case(float heff, float sy, float sz, float zi) {
  reset_state();
  STBCLS.NEUTRL = true;
  PLMPAR.HEFF = PLMPAR.HPLUM = heff;
  DSPSTA.SY = sy;
  DSPSTA.SZ = sz;
  DSPSTA.US = 5.0f;
  DSPSTA.QFAC = 1.0e6f;
  METPAR.ZI = zi;
}

// The reference stack (50 m, 2 m, 15 m/s, 400 K into 293 K), rural class D at
// 5 m/s, 1 g/s, at 1000 m under the mixing height 320 * 5 = 1600 m.
TEST(Kernel, WorkedExample) {
  test::class_d_case(50.0f, 0.0f, 0.0f);
  RECEPT.X = 1000.0f;
  PLMHGT();
  PLMPAR.HPLUM = PLMPAR.HEFF;
  PTSIGM();
  METPAR.ZI = 1600.0f;
  DSPSTA.QFAC = 1.0e6f;
  PTCONC();
  EXPECT_EQ(STKPAR.DECAY, 1.0f);
  EXPECT_ROUNDS_TO(STKPAR.VVERT, "0.029811");
  EXPECT_ROUNDS_TO(STKPAR.CRES, "0.30113");
}

// The lid test of unstable and neutral classes uses HPLUM; at the lid the
// plume still counts as below it.
TEST(Kernel, PlumeAboveTheLid) {
  kernel_case(500.0f, 100.0f, 100.0f, 500.0f);
  STBCLS = {};
  STBCLS.UNSTAB = true;
  PTCONC();
  EXPECT_GT(STKPAR.CRES, 0.0f);
  PLMPAR.HPLUM = 500.1f;
  PTCONC();
  EXPECT_EQ(STKPAR.CRES, 0.0f);
  // Stable classes have no lid, whatever ZI holds: same value as unlimited.
  STBCLS = {};
  STBCLS.STABLE = true;
  PTCONC();
  const float stable = STKPAR.CRES;
  EXPECT_GT(stable, 0.0f);
  STBCLS = {};
  STBCLS.NEUTRL = true;
  METPAR.ZI = 10000.0f;
  PLMPAR.HPLUM = 500.0f;
  PTCONC();
  EXPECT_EQ(STKPAR.CRES, stable);
}

// SZ / ZI = 1.6 exactly (ZI = 1024 and SZ = 1.6f * 1024, exact in 32 bits, so
// the quotient is the 32-bit 1.6): the well-mixed value 2.506628 * 1.6. One
// step below, the image series gives nearly the same.
TEST(Kernel, WellMixedLimit) {
  const float sz = 1.6f * 1024.0f;
  kernel_case(0.0f, 100.0f, sz, 1024.0f);
  VTERM();
  EXPECT_EQ(STKPAR.VVERT, r32(2.506628f * double(1.6f)));
  DSPSTA.SZ = std::nextafter(sz, 0.0f);
  VTERM();
  EXPECT_NE(STKPAR.VVERT, r32(2.506628f * double(1.6f)));
  EXPECT_NEAR(STKPAR.VVERT, 4.0106048, 0.01);
  // A receptor above ground takes the same limit.
  RECEPT.ZRCPT = 1.5f;
  DSPSTA.SZ = sz;
  VTERM();
  EXPECT_EQ(STKPAR.VVERT, r32(2.506628f * double(1.6f)));
}

// A ground-level release without lid: VVERT = 2 and the concentration is
// QFAC / (pi US SY SZ).
TEST(Kernel, GroundLevelRelease) {
  kernel_case(0.0f, 20.0f, 10.0f, 10000.0f);
  PTCONC();
  EXPECT_EQ(STKPAR.VVERT, 2.0f);
  const double expected = 1.0e6 / (M_PI * 5.0 * 20.0 * 10.0);
  EXPECT_NEAR(STKPAR.CRES, expected, 2e-7 * expected);
}

// A high plume with a small sigma-z: every argument at or below -50, so no
// exponential contributes and the concentration is an exact 0.
TEST(Kernel, CutOff) {
  for (bool stable : {true, false}) {
    kernel_case(1000.0f, 50.0f, 10.0f, 5000.0f);
    STBCLS = {};
    (stable ? STBCLS.STABLE : STBCLS.NEUTRL) = true;
    PLMPAR.HPLUM = 100.0f;
    PTCONC();
    EXPECT_EQ(STKPAR.VVERT, 0.0f);
    EXPECT_EQ(STKPAR.CRES, 0.0f);
  }
  // An argument of exactly -50 counts as 0: HEFF = 10 SZ gives -50.
  kernel_case(100.0f, 50.0f, 10.0f, 10000.0f);
  VTERM();
  EXPECT_EQ(STKPAR.VVERT, 0.0f);
}

// A crosswind offset with Y^2 / (2 SY^2) >= 50 gives 0 before the vertical
// term is evaluated (VVERT keeps its old value). Y = 10 SY gives exactly -50.
TEST(Kernel, CrosswindCutOff) {
  kernel_case(50.0f, 20.0f, 10.0f, 10000.0f);
  STKPAR.VVERT = -7.0f;
  RECEPT.Y = 200.0f;
  PTCONC();
  EXPECT_EQ(STKPAR.CRES, 0.0f);
  EXPECT_EQ(STKPAR.VVERT, -7.0f);
  RECEPT.Y = 199.0f;
  PTCONC();
  EXPECT_NE(STKPAR.VVERT, -7.0f);
}

// A receptor 1.5 m above ground: the elevated forms with the tolerance 1.0E-8
// (independent value 0.65370413; the ground-level form would give 0.65367992).
TEST(Kernel, ElevatedReceptor) {
  kernel_case(300.0f, 100.0f, 200.0f, 500.0f);
  RECEPT.ZRCPT = 1.5f;
  VTERM();
  EXPECT_NEAR(STKPAR.VVERT, 0.65370413, 1e-6);
  RECEPT.ZRCPT = 0.0f;
  VTERM();
  EXPECT_NEAR(STKPAR.VVERT, 0.65367992, 1e-6);
  // Without lid: e(ZR - HEFF) + e(ZR + HEFF).
  STBCLS = {};
  STBCLS.STABLE = true;
  RECEPT.ZRCPT = 1.5f;
  VTERM();
  const double a = std::exp(-0.5 * 298.5 * 298.5 / 40000.0);
  const double b = std::exp(-0.5 * 301.5 * 301.5 / 40000.0);
  EXPECT_NEAR(STKPAR.VVERT, a + b, 1e-6);
}

// The image series stops after the first pair at or below its tolerance:
// 5.0E-9 for a ground-level receptor, 1.0E-8 above ground. With HEFF = 3 ZI
// the first two images lie at the same distance (100 m), so the second pair
// adds as much as the first, and sigma-z puts that pair between the two
// tolerances: at ground level the series goes on (2 (T1 + T2) = 2.8127E-8, not
// 1.4064E-8), above ground it stops after the first (T1 = 7.5753E-9, not
// 1.5151E-8). The direct terms are below the cut-off. Values from an
// independent evaluation of the series.
TEST(Kernel, SeriesTolerances) {
  struct Case {
    float zrcpt, sz;
    const char* vvert;
  };
  for (Case c : {Case{0.0f, 16.32f, "2.8127E-8"}, Case{0.5f, 16.05f, "7.5753E-9"}}) {
    kernel_case(300.0f, 100.0f, c.sz, 100.0f);
    RECEPT.ZRCPT = c.zrcpt;
    VTERM();
    EXPECT_ROUNDS_TO(STKPAR.VVERT, c.vvert) << c.zrcpt;
  }
}

TEST(Kernel, AreaVerticalFactor) {
  kernel_case(0.0f, 20.0f, 10.0f, 10000.0f);
  float f = -1.0f;
  STKPAR.VVERT = -7.0f;
  ARVRTC(0.0009f, f);
  EXPECT_EQ(f, 0.0f);
  EXPECT_EQ(STKPAR.VVERT, -7.0f);
  ARVRTC(0.001f, f);
  EXPECT_EQ(STKPAR.VVERT, 2.0f);
  EXPECT_EQ(STKPAR.DECAY, 1.0f);
  EXPECT_EQ(f, r32(2.0 / (10.0 * double(2.506628f))));
}

}  // namespace
}  // namespace tv
