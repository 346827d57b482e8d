// Complex terrain. Checked by hand for the rural 50 m stack (2 m, 15 m/s,
// 400 K gas, 293 K air): stable final rise 2.6 (39.347 / (2.5 * 0.0011714))^(1/3)
// = 61.81 m, so the final stable plume height is 111.8 m; the stable distance to
// final rise is 2.0715 * 2.5 / 0.034225 = 151.3 m. At 5000 m, beyond it, the
// plume is at 111.81 m; class F sigma-z there is 16.187 * 5^0.4649 = 34.21 m,
// with the buoyancy-induced spread 61.81 / 3.5 = 17.66 m in quadrature 38.50 m,
// so below 200 m terrain (valley height 10 m) the valley value is
// 0.25E6 * 2.032 * 10 * exp(-0.5 (10 / 38.50)^2) / (38.50 * 2.5 * 5000) = 10.21.
#include <gtest/gtest.h>

#include <cmath>

#include "dialog/questions.h"
#include "drivers/maxmet.h"
#include "procedures/complex_terrain.h"
#include "report_capture.h"

namespace tv {
namespace {

using test::contains;

TEST(ValleyFormula, HandValuesAndTheCutOffOfTheExponential) {
  // z / SZ = 2: 0.25E6 * 2.032 * 10 * e^-2 / (25 * 2.5 * 5000) = 2.2000.
  EXPECT_NEAR(valley_concentration(10.0f, 50.0f, 25.0f, 2.5f, 5000.0f), 2.20001, 1e-4);
  // Plume at the terrain height: no exponential damping.
  EXPECT_NEAR(valley_concentration(1.0f, 0.0f, 10.0f, 2.5f, 1000.0f), 508000.0 / 25000.0, 1e-3);
  // An argument of exactly -50 (z / SZ = 10) counts as 0, just above it not.
  EXPECT_EQ(valley_concentration(10.0f, 100.0f, 10.0f, 2.5f, 5000.0f), 0.0f);
  EXPECT_GT(valley_concentration(10.0f, 99.99f, 10.0f, 2.5f, 5000.0f), 0.0f);
}

class ComplexTerrain : public test::Procedure {
 protected:
  void SetUp() override {
    test::Procedure::SetUp();
    CHRVAR.TITLE = "COMPLEX TERRAIN TEST";
    CHRVAR.URBOPT = "RURAL";
    DATTIM.RUNDAT = "12/21/26";
    DATTIM.RUNTIM = "09:30:00";
    METPAR.HANE = METPAR.ZREF = 10.0f;
    OPTSW.RURAL = true;
    RUNSW.POINT = true;
    SRCPAR.Q = 10.0f;
    STKPAR.HS = 50.0f;
    STKPAR.DS = 2.0f;
    STKPAR.VS = 15.0f;
    STKPAR.TS = 400.0f;
    METPAR.TA = 293.0f;
    SRCPAR.ZFLAG = 1.5f;
    SRCPAR.HB = 30.0f;
    SRCPAR.BMIN = 20.0f;
    SRCPAR.BMAX = 40.0f;
    SRCPAR.BDIAG = r32(std::sqrt(2000.0));
  }
  // Report lines of the table rows (they start with the terrain height).
  std::vector<std::string> rows() const {
    std::vector<std::string> r;
    for (const auto& l : report())
      if (l.size() == 80 && l[5] == '.') r.push_back(l);
    return r;
  }
};

TEST_F(ComplexTerrain, FirstPairZeroGivesHeaderFluxAndFinalHeightOnly) {
  answers("0 0\nN\n");
  CMPLXT();
  const std::vector<std::string> expected = {
      "                                                                      12/21/26",
      "                                                                      09:30:00",
      "  ***  TOLVAN3 MODEL RUN  ***",
      "  *** VERSION DATED 96043 ***",
      "",
      " COMPLEX TERRAIN TEST                                                           ",
      "",
      " COMPLEX TERRAIN INPUTS:",
      "    SOURCE TYPE            =        POINT",
      "    EMISSION RATE (G/S)    =      10.0000    ",
      "    STACK HT (M)           =      50.0000",
      "    STACK DIAMETER (M)     =       2.0000",
      "    STACK VELOCITY (M/S)   =      15.0000",
      "    STACK GAS TEMP (K)     =     400.0000",
      "    AMBIENT AIR TEMP (K)   =     293.0000",
      "    RECEPTOR HEIGHT (M)    =        .0000",
      "    URBAN/RURAL OPTION     =        RURAL",
      "",
      " THE REGULATORY (DEFAULT) MIXING HEIGHT OPTION WAS SELECTED.",
      " THE REGULATORY (DEFAULT) ANEMOMETER HEIGHT OF 10.0 METERS WAS ENTERED.",
      "",
      "",
      " BUOY. FLUX =   39.347 M**4/S**3;  MOM. FLUX =  164.813 M**4/S**2.",
      "",
      "",
      " FINAL STABLE PLUME HEIGHT (M) =  111.8",
      " DISTANCE TO FINAL RISE (M)    =  151.3",
      "",
  };
  EXPECT_EQ(report(), expected);
  EXPECT_EQ(echo(), (std::vector<std::string>{"    0.000000E+00    0.000000E+00", "N"}));
  EXPECT_EQ(CTRES.CT24, 0.0f);
  EXPECT_TRUE(RUNSW.CTONLY);
  // Declining to continue leaves the building and the receptor height zeroed.
  EXPECT_EQ(SRCPAR.HB, 0.0f);
  EXPECT_EQ(SRCPAR.BDIAG, 0.0f);
  EXPECT_EQ(SRCPAR.ZFLAG, 0.0f);
}

TEST_F(ComplexTerrain, RowsValleyOnlyAboveThePlumeAndTheLargerValueBelowIt) {
  // 200 m terrain is above the 111.8 m plume: valley value only. 100 m terrain
  // is below it: the simple-terrain value of the full meteorology with the
  // terrain cut to stack height counts too, at 0.4 of its 1-hour value.
  answers("200 5000\n100 5000\n0 0\nY\n");
  CMPLXT();
  const auto r = rows();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].substr(0, 24), "  200.   5000.  10.21   ");
  EXPECT_EQ(r[0].substr(24), "    10.21       111.8    .0000          .0   0   .0   .0");

  // The second row's simple-terrain columns are those of one meteorology loop
  // at 5000 m over terrain at stack height.
  OPTSW.ELEV = true;
  OPTSW.FLAT = false;
  OPTSW.TRNMOD = false;
  PLMPAR.ZT = STKPAR.HS;
  RECEPT.X = 5000.0f;
  SRCPAR.HB = SRCPAR.BMIN = SRCPAR.BMAX = SRCPAR.BDIAG = SRCPAR.ZFLAG = 0.0f;
  MAXMET();
  const ResultRecord m = MAXREC.RECCON;
  const float cs = r32(0.4f * double(m.RCONC));
  const std::string simple = fmt::format(
      "(G10.4,2X,F6.1,3X,I1,1X,F4.1,1X,F4.1)", {cs, m.RHE, m.RKST, m.RUREF, m.RUSTK})[0];
  EXPECT_EQ(r[1].substr(r[1].size() - simple.size()), simple);
  EXPECT_GT(m.RKST, 0);
  EXPECT_EQ(r[1].substr(0, 8), "  100.  ");
  // Valley height 111.81 - 100 = 11.81 m: 5.08E6 exp(-0.5 (11.81 / 38.50)^2) / 481250.
  EXPECT_EQ(r[1].substr(24, 10), "    10.07 ");

  // "Y" to continue restores the building and the receptor height.
  EXPECT_FALSE(RUNSW.CTONLY);
}

TEST_F(ComplexTerrain, ContinuingRestoresTheBuildingAndClearsTheTerrain) {
  answers("200 5000\n0 0\ny\n");
  CMPLXT();
  EXPECT_FALSE(RUNSW.CTONLY);
  EXPECT_EQ(SRCPAR.HB, 30.0f);
  EXPECT_EQ(SRCPAR.BMIN, 20.0f);
  EXPECT_EQ(SRCPAR.BMAX, 40.0f);
  EXPECT_EQ(SRCPAR.BDIAG, r32(std::sqrt(2000.0)));
  EXPECT_EQ(SRCPAR.ZFLAG, 1.5f);
  EXPECT_EQ(PLMPAR.ZT, 0.0f);
  EXPECT_NEAR(CTRES.CT24, 10.21, 0.01);
  EXPECT_EQ(CTRES.XCT, 5000.0f);
  EXPECT_EQ(CTRES.HTCT, 200.0f);
  EXPECT_EQ(echo().back(), "y");
}

TEST_F(ComplexTerrain, RefusedPairsAreEchoedAndAskedAgain) {
  answers("-5 3000\n300 150000\n300 abc\n250 0.5\nx\nN\n");
  CMPLXT();
  EXPECT_EQ(rows().size(), 0u);
  const auto e = echo();
  ASSERT_EQ(e.size(), 4u);  // three pairs, then the letter; the unreadable pair is not echoed
  EXPECT_EQ(e[0], "       -5.000000     3000.000000");
  EXPECT_EQ(e[1], "      300.000000   150000.000000");
  EXPECT_EQ(e[2], "      250.000000    5.000000E-01");
  EXPECT_EQ(e[3], "N");
  const std::string con = console();
  EXPECT_NE(con.find("TERRAIN HEIGHT IS NOT ABOVE STACK HEIGHT."), std::string::npos);
  EXPECT_NE(con.find("DISTANCE IS > 100 KM!  TRY AGAIN."), std::string::npos);
  // The stray continue answer shows the done line and the question again.
  const std::string done =
      "COMPLEX TERRAIN CALCULATIONS DONE.\n"
      "CONTINUE WITH SIMPLE TERRAIN CALCULATIONS?  ENTER Y OR N:\n";
  EXPECT_NE(con.find(done + done), std::string::npos);
}

TEST_F(ComplexTerrain, TableHeaderOnceInTheReportAndAgainOnTheConsoleBeforeRowSix) {
  std::string a;
  for (int i = 1; i <= 7; ++i)
    a += std::to_string(150 + 10 * i) + " " + std::to_string(1000 * i) + "\n";
  answers(a + "0 0\nN\n");
  CMPLXT();
  EXPECT_EQ(rows().size(), 7u);
  int in_report = 0;
  for (const auto& l : report()) in_report += l.find("*VALLEY 24-HR CALCS*") != std::string::npos;
  EXPECT_EQ(in_report, 1);
  const std::string con = console();
  int on_console = 0;
  for (size_t p = con.find("*VALLEY 24-HR CALCS*"); p != std::string::npos;
       p = con.find("*VALLEY 24-HR CALCS*", p + 1))
    ++on_console;
  EXPECT_EQ(on_console, 2);
  EXPECT_TRUE(
      contains(report(), "  TERR         MAX 24-HR              PLUME HT             PLUME HT"));
  EXPECT_TRUE(contains(report(),
      "   HT    DIST    CONC        CONC    ABOVE STK    CONC    ABOVE STK    U10M USTK"));
}

TEST_F(ComplexTerrain, UrbanUsesClassEWithItsGentlerGradient) {
  // Urban: class E at 0.02 K/m, S = 9.80616 * 0.02 / 293 = 6.694E-4: stable
  // rise 2.6 (39.347 / (2.5 S))^(1/3) = 74.49 m, final height 124.5 m,
  // distance to final rise 2.0715 * 2.5 / sqrt(S) = 200.2 m. Rows from a
  // separate float32 emulation: at 5000 m urban E sigma-z
  // 80 * 5 / sqrt(8.5) = 137.2 m, with 74.49 / 3.5 in quadrature 138.84 m,
  // 5.08E6 exp(-0.5 (10 / 138.84)^2) / (138.84 * 2.5 * 5000) = 2.920; at
  // 100 m, inside the final-rise distance, the transitional rise
  // 1.6 (39.347 * 100^2)^(1/3) / 2.5 = 46.90 m (tip at 50 m) and sigma-z
  // sqrt(7.46^2 + 13.40^2) = 15.34 m give 1071.
  OPTSW.RURAL = false;
  OPTSW.URBAN = true;
  CHRVAR.URBOPT = "URBAN";
  answers("200 5000\n200 100\n0 0\nN\n");
  CMPLXT();
  EXPECT_EQ(METPAR.KSTAB, 5);
  const auto lines = report();
  EXPECT_TRUE(contains(lines, " FINAL STABLE PLUME HEIGHT (M) =  124.5"));
  EXPECT_TRUE(contains(lines, " DISTANCE TO FINAL RISE (M)    =  200.2"));
  const auto r = rows();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(
      r[0], "  200.   5000.  2.920       2.920       124.5    .0000          .0   0   .0   .0");
  EXPECT_EQ(
      r[1], "  200.    100.  1071.       1071.        96.9    .0000          .0   0   .0   .0");
}

TEST_F(ComplexTerrain, NonRegulatoryAnemometerHeightChangesTheSpeedColumn) {
  METPAR.HANE = METPAR.ZREF = 7.0f;
  answers("200 5000\n0 0\nN\n");
  CMPLXT();
  EXPECT_TRUE(contains(
      report(), " A NON-REGULATORY ANEMOMETER HEIGHT (HANE) OF   7.0 METERS WAS ENTERED."));
  EXPECT_TRUE(contains(report(),
      "   HT    DIST    CONC        CONC    ABOVE STK    CONC    ABOVE STK   UHANE USTK"));
}

TEST_F(ComplexTerrain, AmbientWarmerThanTheGasSetsTheBuoyancyFluxToZero) {
  STKPAR.TS = 290.0f;
  METPAR.TA = 300.0f;
  answers("0 0\nN\n");
  CMPLXT();
  EXPECT_TRUE(contains(report(), " TA > TS!!!  BUOY. FLUX SET = 0.0"));
  EXPECT_EQ(STKPAR.TS, 300.0f);
  EXPECT_EQ(PLMPAR.FB, 0.0f);
  EXPECT_NE(console().find("TA > TS!!!  BUOY. FLUX SET = 0.0"), std::string::npos);
}

TEST_F(ComplexTerrain, ZeroExitValuesAndTemperaturesGiveNumbersNotNaN) {
  STKPAR.DS = STKPAR.VS = STKPAR.TS = 0.0f;
  METPAR.TA = 0.0f;
  answers("200 5000\n60 2000\n0 0\nN\n");
  CMPLXT();
  EXPECT_FALSE(std::isnan(PLMPAR.FM));
  EXPECT_FALSE(std::isnan(PLMPAR.FB));
  EXPECT_EQ(rows().size(), 2u);
  for (const auto& l : report()) {
    EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
    EXPECT_EQ(l.find("nan"), std::string::npos) << l;
  }
  EXPECT_GT(CTRES.CT24, 0.0f);
}

TEST_F(ComplexTerrain, FlareHeaderShowsTheFlareInputs) {
  RUNSW.POINT = false;
  RUNSW.FLARE = true;
  FLRPAR.HSTK = 20.0f;
  FLRPAR.HR = 1.0E6f;
  answers("0 0\nN\n");
  CMPLXT();
  const auto lines = report();
  EXPECT_TRUE(contains(lines, "    SOURCE TYPE            =        FLARE"));
  EXPECT_TRUE(contains(lines, "    FLARE STACK HEIGHT (M) =      20.0000"));
  EXPECT_TRUE(contains(lines, "    TOT HEAT RLS (CAL/S)   =      .100000E+07"));
  EXPECT_TRUE(contains(lines, "    EFF RELEASE HEIGHT (M) =      50.0000"));
}

// The question asked inside the point and flare dialogues: an unreadable
// answer is asked again, "n" declines and writes nothing to the report; "Y"
// takes the procedure, which then reads its own answers.
TEST_F(ComplexTerrain, QuestionTakesTheProcedureOnlyOnYes) {
  answers("maybe\nn\n");
  EXPECT_FALSE(dialog::complex_terrain_wanted());
  EXPECT_EQ(echo(), std::vector<std::string>{"n"});
  EXPECT_EQ(report(), std::vector<std::string>{});
  answers("Y\n0 0\nN\n");
  ASSERT_TRUE(dialog::complex_terrain_wanted());
  CMPLXT();
  EXPECT_TRUE(RUNSW.CTONLY);
}

}  // namespace
}  // namespace tv
