// Fumigation. Checked by hand for the rural 50 m stack (2 m, 15 m/s, 400 K):
// the stable final rise is 2.6 (FB / (US S))^(1/3) = 2.6 (39.347 / (2.5 *
// 0.0011714))^(1/3) = 61.81 m, so HEFF = 111.81 m (no tip downwash at 15 m/s);
// at the distance found the concentration 1E7 / (2.50663 * 2.5 * (SY + HEFF/8)
// * (HEFF + 2 SZ)) is recomputed from the spreads left in the state, and the
// distance satisfies its own iteration rule to within the 10 m tolerance.
#include <gtest/gtest.h>

#include <cmath>

#include "flux_stack.h"
#include "procedures/fumigation.h"
#include "report_capture.h"

namespace tv {
namespace {

using test::contains;

class Fumigation : public test::Procedure {
 protected:
  void source(float HS, float DS, float VS, float TS) {
    OPTSW.RURAL = true;
    RUNSW.POINT = true;
    test::stack_after_flux(HS, DS, VS, TS);
    SRCPAR.Q = 10.0f;
  }
  double formula() const {
    return 1.0E7 /
           (2.50663 * 2.5 * (DSPSTA.SY + PLMPAR.HEFF / 8.0) * (PLMPAR.HEFF + 2.0 * DSPSTA.SZ));
  }
};

TEST_F(Fumigation, InversionBreakupAtTheIteratedDistance) {
  source(50.0f, 2.0f, 15.0f, 400.0f);
  float c = 0, x = 0;
  FUMINV(c, x);
  EXPECT_NEAR(PLMPAR.HEFF, 111.81, 0.01);
  // The spreads are those at the distance returned.
  const double sz2 = 2.0 * DSPSTA.SZ;
  const double again = 0.07555 * 2.5 * (PLMPAR.HEFF - 50.0 + sz2) * (50.0 + PLMPAR.HEFF + sz2);
  EXPECT_NEAR(again, x, 10.0);
  EXPECT_NEAR(c, formula(), 1e-4 * c);
  EXPECT_FLOAT_EQ(RECEPT.X, x);
  const std::vector<std::string> expected = {
      "",
      "  *** INVERSION BREAK-UP FUMIGATION CALC. ***",
      "   CONC (UG/M**3)   =    37.63    ",
      "   DIST TO MAX (M)  =  7036.48",
  };
  EXPECT_EQ(report(), expected);
  EXPECT_EQ(METPAR.KSTAB, 6);
  EXPECT_TRUE(STBCLS.STABLE);
}

// The distance step multiplies 0.07555 by 2.5 in double: rounding that product
// to 32 bits first shortens every distance by a few units in the last place,
// which shows in the printed digits of these stacks. Expected values from a
// separate float32 emulation of the stable rise, the rural class F spreads
// with buoyancy-induced dispersion and the distance iteration.
struct PrintedBreakup {
  float HS, DS, VS, TS;
  const char* conc;
  const char* dist;
};

class FumigationPrinted : public Fumigation,
                          public ::testing::WithParamInterface<PrintedBreakup> {};

TEST_P(FumigationPrinted, InversionBreakupDigits) {
  const PrintedBreakup& p = GetParam();
  source(p.HS, p.DS, p.VS, p.TS);
  float c = 0, x = 0;
  FUMINV(c, x);
  const auto lines = report();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], p.conc);
  EXPECT_EQ(lines[3], p.dist);
}

INSTANTIATE_TEST_SUITE_P(Stacks, FumigationPrinted,
    ::testing::Values(
        // 32.514999 at 7916.8633 m; the shortened distance gave 32.515003.
        PrintedBreakup{40.0f, 2.0f, 20.0f, 450.0f, "   CONC (UG/M**3)   =    32.51    ",
            "   DIST TO MAX (M)  =  7916.86"},
        // 4588.4150 m; the shortened distance gave 4588.4141.
        PrintedBreakup{30.0f, 3.0f, 8.0f, 350.0f, "   CONC (UG/M**3)   =    68.64    ",
            "   DIST TO MAX (M)  =  4588.42"}));

TEST_F(Fumigation, InversionBreakupTooCloseSetsZeroWithNote) {
  // A 10 m stack without rise: the iteration falls below 100 m and stops there.
  source(10.0f, 0.2f, 1.0f, 293.0f);
  float c = -1, x = 0;
  FUMINV(c, x);
  EXPECT_EQ(c, 0.0f);
  EXPECT_EQ(x, 100.0f);
  const std::vector<std::string> expected = {
      "",
      "  *** INVERSION BREAK-UP FUMIGATION CALC. ***",
      "   CONC (UG/M**3)   =    .0000    ",
      "   DIST TO MAX (M)  =   100.00",
      "",
      " DIST TO MAX IS < 2000. M.  CONC SET = 0.0",
  };
  EXPECT_EQ(report(), expected);
}

TEST_F(Fumigation, InversionBreakupBeyond100KmPrintsItsLimit) {
  source(300.0f, 10.0f, 30.0f, 600.0f);
  float c = 0, x = 0;
  FUMINV(c, x);
  EXPECT_EQ(x, 99999.99f);
  EXPECT_GT(c, 0.0f);
  EXPECT_EQ(report().at(3), "   DIST TO MAX (M)  = 99999.99");
}

TEST_F(Fumigation, ShorelineBelowTheBoundaryLayerGivesTheNotice) {
  // (111.81 / 6)^2 = 347 m: a shore 500 m away keeps the plume above the TIBL.
  source(50.0f, 2.0f, 15.0f, 400.0f);
  STKPAR.XSHORE = 500.0f;
  float c = -1, x = -1;
  FUMSHR(c, x);
  EXPECT_EQ(c, 0.0f);
  EXPECT_EQ(x, 0.0f);
  const std::vector<std::string> expected = {
      "",
      " ***",
      "  PLUME HEIGHT IS BELOW TIBL HEIGHT",
      "  FOR DISTANCE TO SHORELINE OF   500.00 M.",
      "  NO SHORELINE FUMIGATION CALCULATION MADE.",
      " ***",
      "",
  };
  EXPECT_EQ(report(), expected);
}

TEST_F(Fumigation, ShorelineMaximumWhereTheBoundaryLayerReachesThePlumeTop) {
  source(50.0f, 2.0f, 15.0f, 400.0f);
  STKPAR.XSHORE = 100.0f;
  float c = 0, x = 0;
  FUMSHR(c, x);
  const double top = (PLMPAR.HEFF + 2.0 * DSPSTA.SZ) / 6.0;
  EXPECT_NEAR(top * top - 100.0, x, 10.0);
  EXPECT_GT(x, (111.81 / 6) * (111.81 / 6) - 100.0);
  EXPECT_NEAR(c, formula(), 1e-4 * c);
  const std::vector<std::string> expected = {
      "",
      "  *** SHORELINE FUMIGATION CALC. ***",
      "   CONC (UG/M**3)   =    263.5    ",
      "   DIST TO MAX (M)  =   535.94",
      "   DIST TO SHORE (M)=   100.00",
  };
  EXPECT_EQ(report(), expected);
}

TEST_F(Fumigation, ShorelineMaximumCloserThan200MSetsZero) {
  source(12.0f, 0.5f, 2.0f, 300.0f);
  STKPAR.XSHORE = 0.0f;
  float c = -1, x = 0;
  FUMSHR(c, x);
  EXPECT_EQ(c, 0.0f);
  EXPECT_GT(x, 0.0f);
  EXPECT_LT(x, 200.0f);
  const auto lines = report();
  EXPECT_EQ(lines.back(), " DIST TO MAX IS < 200. M.  CONC SET = 0.0");
  EXPECT_EQ(lines.at(4), "   DIST TO SHORE (M)=      .00");
}

// The questions of the main program.
TEST_F(Fumigation, DeclinedGivesNothingButTheEcho) {
  source(50.0f, 2.0f, 15.0f, 400.0f);
  answers("n\n");
  fumigation();
  EXPECT_EQ(echo(), std::vector<std::string>{"n"});
  EXPECT_EQ(report(), std::vector<std::string>{});
  EXPECT_EQ(MAINST.CFUMI, 0.0f);
}

TEST_F(Fumigation, StrayAnswersAskTheQuestionLineAgainUnechoed) {
  source(50.0f, 2.0f, 15.0f, 400.0f);
  answers("x\n Y\nY\nmaybe\nY\nfar\n100\n");
  fumigation();
  EXPECT_EQ(echo(), (std::vector<std::string>{"Y", "Y", "      100.000000"}));
  // Two-blank record, then the question line once per answer read.
  const std::string q1 = "DO YOU WISH TO MAKE A FUMIGATION CALCULATION? ENTER Y OR N:\n";
  const std::string q2 = "CONSIDER SHORELINE FUMIGATION (<=3000M FROM SHORE)?  ENTER Y OR N:\n";
  const std::string d = "ENTER SHORTEST DISTANCE TO SHORELINE (M):\n";
  const std::string con = console();
  EXPECT_EQ(con.substr(0, 2 + 3 * q1.size()), " \n" + q1 + q1 + q1);
  EXPECT_NE(con.find(" \n" + q2 + q2 + d + d), std::string::npos);
  EXPECT_FLOAT_EQ(MAINST.CFUMI, 37.62563f);
  EXPECT_FLOAT_EQ(MAINST.XFUMI, 7036.484f);
  EXPECT_FLOAT_EQ(MAINST.CSHORE, 263.46f);
  EXPECT_FLOAT_EQ(MAINST.XSHMAX, 535.938f);
  EXPECT_TRUE(contains(report(), "  *** SHORELINE FUMIGATION CALC. ***"));
}

TEST_F(Fumigation, ShorelineDeclined) {
  source(50.0f, 2.0f, 15.0f, 400.0f);
  answers("y\nN\n");
  fumigation();
  EXPECT_EQ(echo(), (std::vector<std::string>{"y", "N"}));
  EXPECT_GT(MAINST.CFUMI, 0.0f);
  EXPECT_EQ(MAINST.CSHORE, 0.0f);
}

struct NotOffered {
  const char* what;
  bool rural;
  float HS;
  bool point, flare;
};

class FumigationNotOffered : public Fumigation, public ::testing::WithParamInterface<NotOffered> {};

TEST_P(FumigationNotOffered, AsksNothing) {
  const NotOffered& c = GetParam();
  source(c.HS, 2.0f, 15.0f, 400.0f);
  OPTSW.RURAL = c.rural;
  OPTSW.URBAN = !c.rural;
  RUNSW.POINT = c.point;
  RUNSW.FLARE = c.flare;
  answers("Y\n");
  fumigation();
  EXPECT_EQ(console(), "") << c.what;
  EXPECT_EQ(echo(), std::vector<std::string>{}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FumigationNotOffered,
    ::testing::Values(NotOffered{"urban", false, 50.0f, true, false},
        NotOffered{"low stack", true, 9.99f, true, false},
        NotOffered{"area or volume", true, 50.0f, false, false}));

TEST_F(Fumigation, OfferedToATenMetreFlare) {
  source(10.0f, 2.0f, 15.0f, 400.0f);
  RUNSW.POINT = false;
  RUNSW.FLARE = true;
  answers("N\n");
  fumigation();
  EXPECT_EQ(echo(), std::vector<std::string>{"N"});
}

}  // namespace
}  // namespace tv
