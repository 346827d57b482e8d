// The area integration at one receptor (ARROTV, ARCONC and the routines below
// it) against an independent 32-bit evaluation of the same algorithm
// (area_float32_reference.py beside this file, which rounds every stored value
// through struct packing), compared bit for bit: the clipping, the table of the
// distribution function, the root finder, the Romberg levels and their
// extrapolation, the full-width intervals and the order of every rounding. The
// double-precision comparison of the integration tests sees the algorithm, not
// its last bits, and a last bit can flip a printed digit. The vertices are
// those the meteorology loop builds for the direction, checked on the way.
#include <gtest/gtest.h>

#include "area_case.h"
#include "drivers/maxmet.h"
#include "physics/area_integration.h"
#include "state.h"

namespace tv {
namespace {

struct AreaChainCase {
  const char* why;
  bool rural;
  int32_t kstab;
  float heff, zi, zrcpt, L, W, D, X, Y;
  float xvert[4], yvert[4];
  float cres, sy, sz;  // SY, SZ: the spreads of the last point evaluated
};

// 1 m/s, 1 g/(s m2), wind direction 270 degrees as the area dialogue sets it.
// clang-format off
const AreaChainCase kCases[] = {
    // CRES 5434741, 4 points, 0 full-width intervals kept
    {"downwind of a 40 x 20 area along the wind", true, 4, 0.0f, 10000.0f, 0.0f, 40.0f, 20.0f, 0.0f, 100.0f, 0.0f,
     {-0x1.47ae14p-6f, -0x1.47ae14p-6f, 0x1.47ae14p-6f, 0x1.47ae14p-6f},
     {-0x1.47ae14p-7f, 0x1.47ae14p-7f, 0x1.47ae14p-7f, -0x1.47ae14p-7f},
     0x1.4bb5d4p+22f, 0x1.2aae38p+3f, 0x1.502692p+2f},
    // CRES 3.519921e+07, 4 points, 1 full-width intervals kept
    {"1 m downwind of its centre: two crossing points", true, 4, 0.0f, 10000.0f, 0.0f, 40.0f, 20.0f, 0.0f, 1.0f, 0.0f,
     {-0x1.47ae14p-6f, -0x1.47ae14p-6f, 0x1.47ae14p-6f, 0x1.47ae14p-6f},
     {-0x1.47ae14p-7f, 0x1.47ae14p-7f, 0x1.47ae14p-7f, -0x1.47ae14p-7f},
     0x1.0c8c76p+25f, 0x1.d086f8p+0f, 0x1.227f26p+0f},
    // CRES 1.070992e+07, 4 points, 2 full-width intervals kept
    {"square turned by 30 degrees", true, 4, 0.0f, 10000.0f, 0.0f, 100.0f, 100.0f, 30.0f, 200.0f, 0.0f,
     {-0x1.17c312p-4f, -0x1.2bd916p-6f, 0x1.17c312p-4f, 0x1.2bd916p-6f},
     {-0x1.2bd916p-6f, 0x1.17c312p-4f, 0x1.2bd916p-6f, -0x1.17c312p-4f},
     0x1.46d73ep+23f, 0x1.dffb56p+3f, 0x1.06aceap+3f},
    // CRES 857014.6, 4 points, 0 full-width intervals kept
    {"rural A, raised release under a lid", true, 1, 15.0f, 400.0f, 0.0f, 300.0f, 100.0f, 10.0f, 500.0f, 0.0f,
     {-0x1.405084p-3f, -0x1.1cc05ap-3f, 0x1.405084p-3f, 0x1.1cc05ap-3f},
     {-0x1.7bff2ap-6f, 0x1.3460c8p-4f, 0x1.7bff2ap-6f, -0x1.3460c8p-4f},
     0x1.a276d4p+19f, 0x1.1160c6p+7f, 0x1.49691p+7f},
    // CRES 1.1658e+07, 4 points, 2 full-width intervals kept
    {"rural F, flagpole receptor", true, 6, 5.0f, 10000.0f, 1.5f, 300.0f, 100.0f, 30.0f, 800.0f, 0.0f,
     {-0x1.3d3e36p-3f, -0x1.adaf9ep-4f, 0x1.3d3e36p-3f, 0x1.adaf9ep-4f},
     {0x1.03ad0ep-5f, 0x1.e48fep-4f, -0x1.03ad0ep-5f, -0x1.e48fep-4f},
     0x1.63c62p+23f, 0x1.915732p+4f, 0x1.64719p+3f},
    // CRES 222703.5, 4 points, 0 full-width intervals kept
    {"urban C, lid", false, 3, 10.0f, 320.0f, 0.0f, 500.0f, 50.0f, 15.0f, 1000.0f, 0.0f,
     {-0x1.fbce38p-3f, -0x1.e14d7p-3f, 0x1.fbce38p-3f, 0x1.e14d7p-3f},
     {0x1.4c3d64p-5f, 0x1.6bf106p-4f, -0x1.4c3d64p-5f, -0x1.6bf106p-4f},
     0x1.b2f7bap+17f, 0x1.ae3e94p+7f, 0x1.db0856p+7f},
    // CRES 647428.5, 4 points, 2 full-width intervals kept
    {"off the axis: one long side beyond +4", true, 4, 0.0f, 10000.0f, 0.0f, 1000.0f, 100.0f, 0.0f, 600.0f, 150.0f,
     {-0x1p-1f, -0x1p-1f, 0x1p-1f, 0x1p-1f},
     {-0x1.99999ap-5f, 0x1.99999ap-5f, 0x1.99999ap-5f, -0x1.99999ap-5f},
     0x1.3c209p+19f, 0x1.77ac16p+5f, 0x1.71113p+4f},
    // CRES 2.240068e+07, 4 points, 1 full-width intervals kept
    {"strip wider than the plume: full-width interval", true, 4, 0.0f, 10000.0f, 0.0f, 600.0f, 40000.0f, 0.0f, 650.0f, 0.0f,
     {-0x1.333334p-2f, -0x1.333334p-2f, 0x1.333334p-2f, 0x1.333334p-2f},
     {-0x1.4p+4f, 0x1.4p+4f, 0x1.4p+4f, -0x1.4p+4f},
     0x1.55ceaap+24f, 0x1.e280d6p+5f, 0x1.cccf72p+4f},
    // CRES 1.140651e+07, 4 points, 1 full-width intervals kept
    {"receptor at the centre: sides beyond both limits", true, 1, 10.0f, 320.0f, 0.0f, 1000.0f, 909.0909f, 15.0f, 0.0f, 0.0f,
     {-0x1.3382e2p-1f, -0x1.7615e4p-2f, 0x1.3382e2p-1f, 0x1.7615e4p-2f},
     {-0x1.3d1446p-2f, 0x1.230e12p-1f, 0x1.3d1446p-2f, -0x1.230e12p-1f},
     0x1.5c1958p+23f, 0x1.446ab8p+6f, 0x1.cc9deap+5f},
    // CRES 5678210, 4 points, 1 full-width intervals kept
    {"urban E, receptor inside the area", false, 5, 2.0f, 10000.0f, 0.0f, 200.0f, 20.0f, 40.0f, 50.0f, 0.0f,
     {-0x1.5419b2p-4f, -0x1.1f7178p-4f, 0x1.5419b2p-4f, 0x1.1f7178p-4f},
     {0x1.cfd136p-5f, 0x1.26a9b8p-4f, -0x1.cfd136p-5f, -0x1.26a9b8p-4f},
     0x1.5a920ap+22f, 0x1.1b2996p+2f, 0x1.931f08p+1f},
};
// clang-format on

TEST(AreaChain, BitForBitAgainstTheReference) {
  for (const AreaChainCase& c : kCases) {
    SCOPED_TRACE(c.why);
    test::area_case(c.kstab, c.rural, c.heff, c.zi, c.zrcpt);
    STKPAR.SIDEL = c.L;
    STKPAR.SIDES = c.W;
    area_rectangle(c.D);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(AREAXY.XVERT[i], c.xvert[i - 1]) << "vertex " << i;
      EXPECT_EQ(AREAXY.YVERT[i], c.yvert[i - 1]) << "vertex " << i;
    }
    EXPECT_EQ(AREAXY.XVERT[5], AREAXY.XVERT[1]);
    EXPECT_EQ(AREAXY.YVERT[5], AREAXY.YVERT[1]);
    EXPECT_EQ(test::area_conc(c.X, c.Y), c.cres);
    EXPECT_EQ(DSPSTA.SY, c.sy);
    EXPECT_EQ(DSPSTA.SZ, c.sz);
  }
}

}  // namespace
}  // namespace tv
