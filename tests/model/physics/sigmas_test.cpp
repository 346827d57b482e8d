// Dispersion coefficients. Expected figures are spreads worked out by hand
// (five significant digits), the coefficient table itself, and values
// recomputed with an independent double-precision evaluation of the laws.
#include <cmath>

#include <gtest/gtest.h>

#include "digits.h"
#include "physics/sigmas.h"
#include "physics/wake.h"
#include "state.h"

namespace tv {
namespace {

void setting(bool rural, int kstab) {
  reset_state();
  OPTSW.RURAL = rural;
  OPTSW.URBAN = !rural;
  METPAR.KSTAB = kstab;
}

TEST(Sigmas, WorkedExampleAt1000mClassD) {
  struct Case {
    bool rural;
    const char* sy;
    const char* sz;
  };
  for (Case c : {Case{true, "68.127", "32.093"}, Case{false, "135.22", "122.79"}}) {
    setting(c.rural, 4);
    HSIGMA(1000.0f);
    VSIGMA(1000.0f);
    EXPECT_ROUNDS_TO(DSPSTA.SY, c.sy);
    EXPECT_ROUNDS_TO(DSPSTA.SZ, c.sz);
  }
  // At 120 m (3 building heights of the wake case) rural class D: 5.4504 m.
  setting(true, 4);
  VSIGMA(120.0f);
  EXPECT_ROUNDS_TO(DSPSTA.SZ, "5.4504");
}

// A distance on a row bound belongs to the row below it. 100 m and 300 m give
// exactly the 32-bit bounds 0.1 and 0.3 km after the conversion to km.
TEST(Sigmas, RuralSigmaZRows) {
  struct Case {
    int kstab;
    float xkm;
    float a, b, lower, upper;
  };
  const Case cases[] = {
      {1, 0.10f, 122.8f, 0.9447f, 0.0f, 0.10f},
      {1, 0.1001f, 158.08f, 1.0542f, 0.10f, 0.15f},
      {1, 0.6f, 453.85f, 2.1166f, 0.50f, 100.0f},
      {2, 0.40f, 98.483f, 0.98332f, 0.20f, 0.40f},
      {3, 0.001f, 61.141f, 0.91465f, 0.0f, 100.0f},
      {3, 50.0f, 61.141f, 0.91465f, 0.0f, 100.0f},
      {3, 250.0f, 61.141f, 0.91465f, 0.0f, 100.0f},
      {4, 0.30f, 34.459f, 0.86974f, 0.0f, 0.30f},
      {4, 1.0f, 32.093f, 0.81066f, 0.30f, 1.0f},
      {4, 1.0001f, 32.093f, 0.64403f, 1.0f, 3.0f},
      {4, 150.0f, 44.053f, 0.51179f, 30.0f, 100.0f},
      {5, 40.0f, 35.420f, 0.37615f, 20.0f, 40.0f},
      {6, 0.70f, 14.457f, 0.78407f, 0.20f, 0.70f},
      {6, 100.0f, 34.219f, 0.21716f, 60.0f, 100.0f},
  };
  for (const Case& c : cases) {
    setting(true, c.kstab);
    float a, b, lower, upper;
    VSGCOF(c.xkm, a, b, lower, upper);
    EXPECT_EQ(a, c.a) << c.kstab << " " << c.xkm;
    EXPECT_EQ(b, c.b) << c.kstab << " " << c.xkm;
    EXPECT_EQ(lower, c.lower) << c.kstab << " " << c.xkm;
    EXPECT_EQ(upper, c.upper) << c.kstab << " " << c.xkm;
  }
  // Through the law: 100 m in class A takes the first row, 100.1 m the second.
  setting(true, 1);
  VSIGMA(100.0f);
  EXPECT_EQ(DSPSTA.SZ, r32(122.8f * std::pow(double(0.1f), double(0.9447f))));
  VSIGMA(100.1f);
  EXPECT_ROUNDS_TO(DSPSTA.SZ, "13.968");
}

TEST(Sigmas, UrbanLaws) {
  // 2 km: the law of each class, computed independently.
  struct Case {
    int kstab;
    const char* sy;
    const char* sz;
  };
  const Case cases[] = {
      {1, "477.03", "831.38"},
      {2, "477.03", "831.38"},
      {3, "327.96", "400.00"},
      {4, "238.51", "221.36"},
      {5, "163.98", "80.000"},
      {6, "163.98", "80.000"},
  };
  for (const Case& c : cases) {
    setting(false, c.kstab);
    HSIGMA(2000.0f);
    VSIGMA(2000.0f);
    EXPECT_ROUNDS_TO(DSPSTA.SY, c.sy) << c.kstab;
    EXPECT_ROUNDS_TO(DSPSTA.SZ, c.sz) << c.kstab;
  }
}

TEST(Sigmas, NothingWithoutSetting) {
  reset_state();
  METPAR.KSTAB = 4;
  DSPSTA.SY = 7.0f;
  DSPSTA.SZ = 8.0f;
  HSIGMA(1000.0f);
  VSIGMA(1000.0f);
  EXPECT_EQ(DSPSTA.SY, 7.0f);
  EXPECT_EQ(DSPSTA.SZ, 8.0f);
}

// The virtual distances invert the laws: the spread at the virtual distance is
// the initial size (rural sigma-y uses a power law, so only the urban one and
// sigma-z are exact inverses).
TEST(Sigmas, VirtualDistancesInvertTheLaws) {
  for (int kstab = 1; kstab <= 6; ++kstab) {
    for (float size : {0.5f, 3.0f, 20.0f, 150.0f}) {
      setting(false, kstab);
      STKPAR.SYINIT = size;
      STKPAR.SZINIT = size;
      VIRTDY();
      HSIGMA(PLMPAR.XVOFY);
      EXPECT_NEAR(DSPSTA.SY, size, 2e-5 * size) << "urban y " << kstab << " " << size;
      VIRTDZ(0.0f);
      VSIGMA(PLMPAR.XVOFZ);
      EXPECT_NEAR(DSPSTA.SZ, size, 2e-5 * size) << "urban z " << kstab << " " << size;

      setting(true, kstab);
      STKPAR.SZINIT = size;
      VIRTDZ(0.0f);
      VSIGMA(PLMPAR.XVOFZ);
      EXPECT_NEAR(DSPSTA.SZ, size, 2e-5 * size) << "rural z " << kstab << " " << size;
    }
  }
}

TEST(Sigmas, VerticalVirtualDistanceEdges) {
  // No initial vertical size: no virtual distance.
  setting(true, 4);
  PLMPAR.XVOFZ = 99.0f;
  STKPAR.SZINIT = 0.01f;
  VIRTDZ(1000.0f);
  EXPECT_EQ(PLMPAR.XVOFZ, 0.0f);
  // Urban class C: SZINIT / 0.2, no search.
  setting(false, 3);
  STKPAR.SZINIT = 7.0f;
  VIRTDZ(1000.0f);
  EXPECT_EQ(PLMPAR.XVOFZ, r32(7.0 / double(0.2f)));
  // Rural class D, 5 m at an offset of 1 km: the row of the total distance
  // (1 to 3 km) is accepted on the first pass, 55.753 m.
  setting(true, 4);
  STKPAR.SZINIT = 5.0f;
  VIRTDZ(1000.0f);
  EXPECT_ROUNDS_TO(PLMPAR.XVOFZ, "55.753");
}

// A volume source 10 m wide and 5 m deep, rural class D, at 1000 m: lateral
// virtual distance 123.68 m, vertical 55.753 m (the row of 1 to 3 km).
TEST(Sigmas, VolumeSourceSpreads) {
  setting(true, 4);
  STKPAR.SYINIT = 10.0f;
  STKPAR.SZINIT = 5.0f;
  RECEPT.X = 1000.0f;
  PLMPAR.SGBID = 3.0f;
  VLSIGM();
  EXPECT_ROUNDS_TO(PLMPAR.XVOFY, "123.68");
  EXPECT_ROUNDS_TO(DSPSTA.SY, "75.767");
  EXPECT_ROUNDS_TO(PLMPAR.XVOFZ, "55.753");
  EXPECT_ROUNDS_TO(DSPSTA.SZ, "33.234");
  EXPECT_EQ(PLMPAR.SGBID, 3.0f);  // no buoyancy-induced spread
  EXPECT_EQ(STKPAR.SYINIT, 10.0f);
  EXPECT_EQ(STKPAR.SZINIT, 5.0f);
}

// Rural class A at 5 km: the law gives 13688 m; the volume driver caps it at
// 5000 m, the law itself does not.
TEST(Sigmas, SigmaZCap) {
  setting(true, 1);
  STKPAR.SYINIT = 1.0f;
  STKPAR.SZINIT = 0.0f;
  RECEPT.X = 5000.0f;
  VSIGMA(5000.0f);
  EXPECT_ROUNDS_TO(DSPSTA.SZ, "13688");
  VLSIGM();
  EXPECT_EQ(DSPSTA.SZ, 5000.0f);
  // The point-source driver caps it too, after the buoyancy-induced spread.
  STBCLS.UNSTAB = true;
  PLMPAR.XFR = 500.0f;
  PLMPAR.DHFIN = 30.0f;
  PTSIGM();
  EXPECT_EQ(DSPSTA.SZ, 5000.0f);
  EXPECT_ROUNDS_TO(PLMPAR.SGBID, "8.5714");
}

TEST(Sigmas, BuoyancyInducedSpread) {
  setting(true, 4);
  PLMPAR.XFR = 500.0f;
  PLMPAR.DHFIN = 35.0f;
  PLMPAR.DHX = 1.0f;
  STKPAR.DS = 2.0f;
  STKPAR.VS = 15.0f;
  DSPSTA.US = 5.0f;
  PLMPAR.FB = 40.0f;
  PLMPAR.XFRB = 500.0f;
  PLMPAR.XFRM = 100.0f;
  STBCLS.NEUTRL = true;
  // At or beyond XFR: the final rise / 3.5.
  RECEPT.X = 500.0f;
  DSPSTA.SY = 30.0f;
  DSPSTA.SZ = 40.0f;
  BIDSIG();
  EXPECT_EQ(PLMPAR.SGBID, 10.0f);
  EXPECT_EQ(DSPSTA.SY, r32(std::sqrt(1000.0)));
  EXPECT_EQ(DSPSTA.SZ, r32(std::sqrt(1700.0)));
  // Below XFR: the transitional rise, 1.6 (40 * 100^2)^(1/3) / 5 = 23.578 m.
  RECEPT.X = 100.0f;
  BIDSIG();
  EXPECT_ROUNDS_TO(PLMPAR.DHX, "23.578");
  EXPECT_EQ(PLMPAR.SGBID, r32(PLMPAR.DHX / 3.5));
  // With a wake the plume height driver's DHX is taken as it is.
  PHYSW.WAKE = true;
  PLMPAR.DHX = 7.0f;
  BIDSIG();
  EXPECT_EQ(PLMPAR.SGBID, 2.0f);
}

}  // namespace
}  // namespace tv
