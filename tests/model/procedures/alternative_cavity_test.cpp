// Non-regulatory cavity model. Expected figures come from a second computation
// of the model's formulas written apart from this code (32-bit storage
// emulated), checked by hand for the geometry: for a building 25 m high, 40 m
// across and 20 m along the wind, R = 25^(2/3) 40^(1/3) = 29.24 m, the roof
// cavity 0.9 R = 26.3 m is longer than the roof, so the flow does not reattach
// and the cavity reaches 25 + 0.22 R = 31.43 m; the downwind cavity is
// 1.8 * 40 / (0.8^0.3 * (1 + 0.24 * 40 / 25)) = 55.62 m.
#include <gtest/gtest.h>

#include <cmath>

#include "procedures/alternative_cavity.h"
#include "report_capture.h"

namespace tv {
namespace {

using test::contains;

TEST(AlternativeCavityErf, MatchesTheErrorFunctionTo32Bits) {
  EXPECT_FLOAT_EQ(ERF(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(ERF(0.5f), 0.5204999f);
  EXPECT_FLOAT_EQ(ERF(-0.5f), -0.5204999f);
  EXPECT_FLOAT_EQ(ERF(1.0f), 0.8427008f);
  EXPECT_FLOAT_EQ(ERF(2.0f), 0.9953223f);
  EXPECT_EQ(ERF(4.0f), 1.0f);
  EXPECT_EQ(ERF(-6.0f), -1.0f);
}

TEST(AlternativeCavityFraction, GaussianShareBelowTheCavityTop) {
  float below = 0, above = 0;
  CAVFRC(30.0f, 10.0f, 30.0f, below, above);  // plume centre at the cavity top
  EXPECT_FLOAT_EQ(below, 0.5f);
  EXPECT_FLOAT_EQ(above, 0.5f);
  CAVFRC(30.0f, 10.0f, 40.0f, below, above);  // one sigma below the top
  EXPECT_NEAR(below, 0.8413447f, 1e-6);
  EXPECT_FLOAT_EQ(below + above, 1.0f);
  CAVFRC(31.0f, 0.0f, 30.0f, below, above);  // no spread: all of it above
  EXPECT_EQ(below, 0.0f);
  EXPECT_EQ(above, 1.0f);
}

TEST(AlternativeCavityRise, MomentumTermStopsAtItsFinalDistanceBuoyantTermGoesOn) {
  // U = 5, VS = 10, DS = 1, TA = 300, TS = 400, FM' = 100/1600, FB' = 9.81*10/1600.
  const float FMP = 0.0625f, FBP = 0.0613125f;
  const float XD[3] = {10.0f, 50.0f, 1000.0f};
  float DH[3], ZPL[3], XFIN = 0, DHM = 0;
  CAVRIS(5.0f, 300.0f, 400.0f, 20.0f, 10.0f, 1.0f, FMP, XD, 3, FBP, DH, ZPL, XFIN, DHM);
  // FM = 18.75, FB = 6.13125, beta = 0.3333333 + 0.5, A = 3 FM / (beta^2 U^2) = 3.24,
  // XFIN = 4 (10 + 15)^2 / 50 = 50 m, DHM = (3.24 * 50)^(1/3) = 5.4514.
  EXPECT_FLOAT_EQ(XFIN, 50.0f);
  EXPECT_NEAR(DHM, 5.45136, 2e-4);
  const double b10 = 4.096 * 6.13125 * 100 / 125;
  EXPECT_NEAR(DH[0], std::cbrt(b10 + 3.24 * 10), 1e-4);
  const double b1000 = 4.096 * 6.13125 * 1e6 / 125;
  EXPECT_NEAR(DH[2], std::cbrt(b1000 + 162.0), 1e-3);
  EXPECT_NEAR(ZPL[2], DH[2] + 20.0, 1e-4);
  // At XFIN itself the capped form applies: same value as the momentum form there.
  EXPECT_NEAR(DH[1], std::cbrt(4.096 * 6.13125 * 2500 / 125 + 162.0), 1e-4);
}

class Cavity2 : public test::Procedure {};

TEST_F(Cavity2, RoofCavityNotReattachedReportsItsGeometryAndMaximum) {
  float conc = 0, len = 0;
  CAVITY2(io::CONSOLE, io::REPORT, 5.0f, 30.0f, 10.0f, 1.0f, 400.0f, 293.0f, 10.0f, 25.0f, 40.0f,
      20.0f, false, conc, len);
  const std::vector<std::string> expected = {
      "",
      "*** CAVITY2 -- Version: 1.0        Level: 940325   ***",
      " FLOW IS NOT REATTACHED",
      " Stack distance from upwind face (m)   =        5.000000",
      " Cavity Length (m)                     =       55.624920",
      " Cavity Height (m)                     =       31.432840",
      "",
      " MAX Concentration =    3809.5 (ug/m**3) for ws(10m)  =   6.0 (m/s)",
  };
  EXPECT_EQ(report(), expected);
  EXPECT_FLOAT_EQ(conc, 3809.468f);
  EXPECT_FLOAT_EQ(len, 55.62492f);
  EXPECT_EQ(console(), "");  // nothing but the warning goes to the console
}

TEST_F(Cavity2, ReattachedFlowUsesTheBuildingHeightAsCavityTop) {
  float conc = 0, len = 0;
  CAVITY2(io::CONSOLE, io::REPORT, 15.0f, 30.0f, 10.0f, 1.0f, 400.0f, 293.0f, 10.0f, 25.0f, 20.0f,
      40.0f, false, conc, len);
  const auto lines = report();
  EXPECT_TRUE(contains(lines, " FLOW IS REATTACHED"));
  EXPECT_TRUE(contains(lines, " Cavity Height (m)                     =       25.000000"));
  EXPECT_TRUE(contains(lines, " Cavity Length (m)                     =       26.229510"));
  EXPECT_TRUE(
      contains(lines, " MAX Concentration =     892.6 (ug/m**3) for ws(10m)  =   8.0 (m/s)"));
  EXPECT_FLOAT_EQ(conc, 892.5548f);
}

TEST_F(Cavity2, PrintAllListsEverySpeed) {
  float conc = 0, len = 0;
  CAVITY2(io::CONSOLE, io::REPORT, 5.0f, 30.0f, 10.0f, 1.0f, 400.0f, 293.0f, 10.0f, 25.0f, 40.0f,
      20.0f, true, conc, len);
  const auto lines = report();
  int blocks = 0;
  for (const auto& l : lines) blocks += l == " -------------------------";
  EXPECT_EQ(blocks, 20);
  // First speed: UB = 1 * 2.5^0.2, UST = 1 * 3^0.2, fraction 2.634E-4, 8.96 ug/m3.
  EXPECT_TRUE(contains(
      lines, " WS @ 10m, Hb, Hs (m/s)    =        1.000000        1.201124        1.245731"));
  EXPECT_TRUE(contains(lines, " Mass fraction in cavity   =   2.633929E-04"));
  EXPECT_TRUE(contains(lines, " Concentration in cavity   =       8.959738"));
  EXPECT_EQ(lines.back(), " MAX Concentration =    3809.5 (ug/m**3) for ws(10m)  =   6.0 (m/s)");
}

TEST_F(Cavity2, NarrowBuildingWarnsOnReportThenConsoleAndGivesNoResult) {
  float conc = 0, len = 0;
  CAVITY2(io::CONSOLE, io::REPORT, 1.0f, 30.0f, 10.0f, 1.0f, 400.0f, 293.0f, 10.0f, 15.0f, 2.0f,
      20.0f, false, conc, len);
  const std::vector<std::string> expected = {
      "",
      "*** CAVITY2 -- Version: 1.0        Level: 940325   ***",
      " WARNING -- W/H le 0.2 -- Vossmark (1984) relationships for Lr and Wr do not app",
      " ly -- w =        2.000000 h =       15.000000 w/h =    1.333333E-01",
  };
  EXPECT_EQ(report(), expected);
  EXPECT_EQ(console(),
      "WARNING -- W/H le 0.2 -- Vossmark (1984) relationships for Lr and Wr do not app\n"
      "ly -- w =        2.000000 h =       15.000000 w/h =    1.333333E-01");
  EXPECT_EQ(conc, -999.0f);
  EXPECT_EQ(len, -999.0f);
}

TEST_F(Cavity2, WidthRatioIsComparedUnrounded) {
  // 2.4 m across a 12 m building: the 32-bit 2.4 over 12 is 0.2000000079, just
  // above the 32-bit 0.2 (0.2000000030), though it rounds to that value. The
  // ratio is compared as computed, so this building is not too narrow. Its
  // figures from a separate float32 emulation: R = 2.4^(2/3) 12^(1/3) = 4.104,
  // roof cavity 0.9 R = 3.69 m < 10 m (reattached, cavity top 12 m), downwind
  // cavity 1.8 * 2.4 / (0.8333^0.3 (1 + 0.24 * 2.4 / 12)) = 4.354 m, best
  // 12924.75 at 5 m/s.
  float conc = 0, len = 0;
  CAVITY2(io::CONSOLE, io::REPORT, 5.0f, 13.0f, 2.0f, 0.5f, 400.0f, 293.0f, 10.0f, 12.0f, 2.4f,
      10.0f, false, conc, len);
  const std::vector<std::string> expected = {
      "",
      "*** CAVITY2 -- Version: 1.0        Level: 940325   ***",
      " FLOW IS REATTACHED",
      " Stack distance from upwind face (m)   =        5.000000",
      " Cavity Length (m)                     =        4.353884",
      " Cavity Height (m)                     =       12.000000",
      "",
      " MAX Concentration =   12924.8 (ug/m**3) for ws(10m)  =   5.0 (m/s)",
  };
  EXPECT_EQ(report(), expected);
  EXPECT_EQ(conc, 12924.75f);
  EXPECT_EQ(console(), "");
}

TEST_F(Cavity2, ExactFifthIsNarrow) {
  // 3 / 15 is 0.2 to double precision, below the 32-bit 0.2: the warning.
  float conc = 0, len = 0;
  CAVITY2(io::CONSOLE, io::REPORT, 1.0f, 30.0f, 10.0f, 1.0f, 400.0f, 293.0f, 10.0f, 15.0f, 3.0f,
      20.0f, false, conc, len);
  EXPECT_EQ(report().at(3), " ly -- w =        3.000000 h =       15.000000 w/h =    2.000000E-01");
  EXPECT_EQ(conc, -999.0f);
  EXPECT_EQ(len, -999.0f);
}

TEST_F(Cavity2, HeightLimitedToEightWidthsMakesTheBuildingNarrow) {
  // 8 W = 16 < 25 limits the height to 16, and W / H = 1/8 is below 0.2.
  float conc = 0, len = 0;
  CAVITY2(io::CONSOLE, io::REPORT, 1.0f, 30.0f, 10.0f, 1.0f, 400.0f, 293.0f, 10.0f, 25.0f, 2.0f,
      20.0f, false, conc, len);
  EXPECT_EQ(report().at(3), " ly -- w =        2.000000 h =       16.000000 w/h =    1.250000E-01");
  EXPECT_EQ(conc, -999.0f);
}

TEST_F(Cavity2, PlumeFarAboveTheCavityGivesZeroAtTheHighestSpeed) {
  // A 200 m stack on a 25 m building: every fraction is 0, ties go to 20 m/s.
  float conc = -1, len = 0;
  CAVITY2(io::CONSOLE, io::REPORT, 5.0f, 200.0f, 10.0f, 1.0f, 400.0f, 293.0f, 10.0f, 25.0f, 40.0f,
      20.0f, false, conc, len);
  EXPECT_EQ(report().back(), " MAX Concentration =        .0 (ug/m**3) for ws(10m)  =  20.0 (m/s)");
  EXPECT_EQ(conc, 0.0f);
  EXPECT_FLOAT_EQ(len, 55.62492f);
}

}  // namespace
}  // namespace tv
