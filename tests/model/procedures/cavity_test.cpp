// Regulatory cavity. Expected figures come from a second computation of the
// neutral momentum-only plume height, the critical-speed walk and the cavity
// formulas written apart from this code (32-bit storage emulated), checked by
// hand where short: a 25 m building 20 m along the wind has a cavity of
// 25 (1 + 1.6 e^(-1.3 * 0.8)) = 39.14 m and a cavity length of
// 1.986 * 40 / (1 + 0.1786 * 40 / 25) = 61.78 m; with the plume inside the
// cavity at 1 m/s the concentration is 10 g/s * 1E6 / (1.5 * 40 * 1 * 25).
#include <gtest/gtest.h>

#include "flux_stack.h"
#include "procedures/cavity.h"
#include "report_capture.h"

namespace tv {
namespace {

using test::contains;

class RegulatoryCavity : public test::Procedure {
 protected:
  // A point source after the flux step: the rise routines need FB and FM.
  void source(float HS, float DS, float VS, float BMIN, float BMAX, float HANE = 10.0f) {
    test::stack_after_flux(HS, DS, VS, 350.0f);
    METPAR.HANE = METPAR.ZREF = HANE;
    SRCPAR.Q = 10.0f;
    SRCPAR.HB = 25.0f;
    SRCPAR.BMIN = BMIN;
    SRCPAR.BMAX = BMAX;
  }
};

TEST_F(RegulatoryCavity, BothCasesWithBannersAndFourSlots) {
  source(30.0f, 2.0f, 5.0f, 20.0f, 40.0f);
  regulatory_cavity();
  // clang-format off
    const std::vector<std::string> expected = {
        " ",
        " ****************************************",
        "      *** REGULATORY (Default) ***  ",
        "     PERFORMING CAVITY CALCULATIONS ",
        "   WITH ORIGINAL TOLVAN CAVITY MODEL",
        "           (KALMO, 1988) ",
        " ****************************************",
        " ",
        "",
        "  *** CAVITY CALCULATION - 1 ***       *** CAVITY CALCULATION - 2 ***",
        "   CONC (UG/M**3)     =    5346.        CONC (UG/M**3)     =    4007.    ",
        "   CRIT WS @10M (M/S) =     2.00        CRIT WS @10M (M/S) =     5.34",
        "   CRIT WS @ HS (M/S) =     2.49        CRIT WS @ HS (M/S) =     6.65",
        "   DILUTION WS (M/S)  =     1.25        DILUTION WS (M/S)  =     3.33",
        "   CAVITY HT (M)      =    39.14        CAVITY HT (M)      =    30.00",
        "   CAVITY LENGTH (M)  =    61.78        CAVITY LENGTH (M)  =    21.38",
        "   ALONGWIND DIM (M)  =    20.00        ALONGWIND DIM (M)  =    40.00",
        " ",
        " ****************************************",
        "       END OF CAVITY CALCULATIONS ",
        " ****************************************",
        " ",
    };
  // clang-format on
  EXPECT_EQ(report(), expected);
  // Case 1 in slots 1 and 2, case 2 in slots 3 and 4.
  EXPECT_FLOAT_EQ(ARRAYS.CAVCON[1], 5346.388f);
  EXPECT_EQ(ARRAYS.CAVCON[2], ARRAYS.CAVCON[1]);
  EXPECT_FLOAT_EQ(ARRAYS.CAVCON[3], 4007.3484f);
  EXPECT_EQ(ARRAYS.CAVCON[4], ARRAYS.CAVCON[3]);
  EXPECT_FLOAT_EQ(ARRAYS.CAVLEN[1], 61.778938f);
  EXPECT_EQ(ARRAYS.CAVLEN[2], ARRAYS.CAVLEN[1]);
  EXPECT_FLOAT_EQ(ARRAYS.CAVLEN[3], 21.375011f);
  EXPECT_EQ(ARRAYS.CAVLEN[4], ARRAYS.CAVLEN[3]);
  // The critical-speed search leaves the neutral class and its last speed.
  EXPECT_TRUE(STBCLS.NEUTRL);
  EXPECT_FALSE(STBCLS.UNSTAB || STBCLS.STABLE);
}

TEST_F(RegulatoryCavity, BlockGoesToTheConsoleToo) {
  source(30.0f, 2.0f, 5.0f, 20.0f, 40.0f);
  CAVREG();
  // The console does not show column 1.
  EXPECT_NE(console().find("  CRIT WS @ HS (M/S) =     2.49        CRIT WS @ HS (M/S) =     6.65"),
      std::string::npos);
}

struct Case {
  const char* what;
  float HS, DS, VS, BMIN, BMAX, HANE;
  std::vector<std::string> lines;  // report lines that must be there
  bool note;                       // the critical-speed note closes the block
};

class RegulatoryCavityCases : public RegulatoryCavity,
                              public ::testing::WithParamInterface<Case> {};

TEST_P(RegulatoryCavityCases, ReportLines) {
  const Case& c = GetParam();
  source(c.HS, c.DS, c.VS, c.BMIN, c.BMAX, c.HANE);
  CAVREG();
  const auto lines = report();
  for (const auto& l : c.lines) EXPECT_TRUE(contains(lines, l)) << c.what << ": " << l;
  const std::string note = " CAVITY CONC NOT CALCULATED FOR CRIT WS > 20.0 M/S.  CONC SET = 0.0";
  EXPECT_EQ(lines.back() == note, c.note) << c.what;
  if (c.note) {
    EXPECT_EQ(lines[lines.size() - 2], "") << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RegulatoryCavityCases,
    ::testing::Values(
        // 140 m along the wind is more than 5 building heights: the cavity is the
        // building height, and the plume clears it even at 20 m/s.
        Case{"long building", 30.0f, 2.0f, 5.0f, 20.0f, 140.0f, 10.0f,
            {"   CONC (UG/M**3)     =    1528.        CONC (UG/M**3)     =    .0000    ",
                "   CRIT WS @10M (M/S) =     2.00        CRIT WS @10M (M/S) =    99.99",
                "   CRIT WS @ HS (M/S) =     2.49        CRIT WS @ HS (M/S) =    99.99",
                "   DILUTION WS (M/S)  =     1.25        DILUTION WS (M/S)  =    99.99",
                "   CAVITY HT (M)      =    39.14        CAVITY HT (M)      =    25.00",
                "   CAVITY LENGTH (M)  =   139.01        CAVITY LENGTH (M)  =    29.17"},
            true},
        // A fast jet from a 60 m stack stays above both cavities.
        Case{"plume above both cavities", 60.0f, 2.0f, 15.0f, 20.0f, 40.0f, 10.0f,
            {"   CONC (UG/M**3)     =    .0000        CONC (UG/M**3)     =    .0000    ",
                "   CRIT WS @10M (M/S) =    99.99        CRIT WS @10M (M/S) =    99.99"},
            true},
        // A slow jet from a 20 m stack is inside the cavity already at 1 m/s.
        Case{"inside at 1 m/s", 20.0f, 0.5f, 1.0f, 20.0f, 40.0f, 10.0f,
            {"   CONC (UG/M**3)     =    6667.        CONC (UG/M**3)     =    .1333E+05",
                "   CRIT WS @10M (M/S) =     1.00        CRIT WS @10M (M/S) =     1.00",
                "   CRIT WS @ HS (M/S) =     1.15        CRIT WS @ HS (M/S) =     1.15",
                "   DILUTION WS (M/S)  =     1.00        DILUTION WS (M/S)  =     1.00"},
            false},
        // An 8 m stack is scaled as if 10 m high: 1 m/s at a 7.5 m anemometer is
        // (10 / 7.5)^0.2 = 1.06 m/s at the stack, not (8 / 7.5)^0.2 = 1.01;
        // inside both cavities already at that speed (separate float32
        // emulation of the walk and the formulas).
        Case{"short stack, anemometer 7.5 m", 8.0f, 1.0f, 6.0f, 10.0f, 30.0f, 7.5f,
            {"   CONC (UG/M**3)     =    8889.        CONC (UG/M**3)     =    .2667E+05",
                "   CRIT WS @HANE(M/S) =     1.00        CRIT WS @HANE(M/S) =     1.00",
                "   CRIT WS @ HS (M/S) =     1.06        CRIT WS @ HS (M/S) =     1.06",
                "   DILUTION WS (M/S)  =     1.00        DILUTION WS (M/S)  =     1.00",
                "   CAVITY HT (M)      =    48.78        CAVITY HT (M)      =    33.41",
                "   CAVITY LENGTH (M)  =    68.84        CAVITY LENGTH (M)  =    14.05",
                "   ALONGWIND DIM (M)  =    10.00        ALONGWIND DIM (M)  =    30.00"},
            false},
        // Anemometer heights within 0.1 m of 10 m keep the 10-m label.
        Case{"anemometer 10.05 m", 30.0f, 2.0f, 5.0f, 20.0f, 40.0f, 10.05f,
            {"   CRIT WS @10M (M/S) =     2.00        CRIT WS @10M (M/S) =     5.34"}, false},
        Case{"anemometer 10.2 m", 30.0f, 2.0f, 5.0f, 20.0f, 40.0f, 10.2f,
            {"   CRIT WS @HANE(M/S) =     2.00        CRIT WS @HANE(M/S) =     5.34",
                "   CRIT WS @ HS (M/S) =     2.48        CRIT WS @ HS (M/S) =     6.63",
                "   CONC (UG/M**3)     =    5368.        CONC (UG/M**3)     =    4023.    "},
            false}),
    [](const ::testing::TestParamInfo<Case>& i) {
      std::string n = i.param.what;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

}  // namespace
}  // namespace tv
