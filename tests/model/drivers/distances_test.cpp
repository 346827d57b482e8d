// The meteorology choice and the two distance tables, with a synthetic
// concentration profile in place of the meteorology loop: which distances are
// evaluated, what is asked, echoed and refused, and the exact report layout.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../procedures/report_capture.h"
#include "drivers/distances.h"
#include "drivers/maxmet.h"
#include "drivers/search.h"
#include "io/io.h"
#include "state.h"
#include "synthetic_profile.h"

namespace {

std::function<float(float)> g_conc;
std::vector<float> g_xs;

// Every evaluation returns the same conditions; only the concentration varies.
void synthetic() {
  g_xs.push_back(tv::RECEPT.X);
  tv::ResultRecord r{};
  r.RCONC = g_conc(tv::RECEPT.X);
  r.RUREF = 5.0f;
  r.RUSTK = 6.5f;
  r.RHE = 55.25f;
  r.RZI = 1600.0f;
  r.RKST = 4;
  r.RSY = 12.5f;
  r.RSZ = 7.125f;
  r.RDIR = 17.0f;
  r.RIDW = 1;
  tv::MAXREC.RECCON = r;
  tv::SRCHST.KSKIP1 = r.RKST;
}

using tv::test::records;

// List-directed echo records: a blank, then the value right-justified in 15
// columns (a real) or 11 columns (an integer).
std::string ld(const std::string& v) { return " " + std::string(15 - v.size(), ' ') + v; }
std::string ldi(const std::string& v) { return " " + std::string(11 - v.size(), ' ') + v; }

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

class Tables : public tv::test::SyntheticProfile {
 protected:
  int32_t NTER = 0;
  float CMAXST = 0, XMAXST = 0, TMAXST = 0;

  void SetUp() override {
    report_.str("");
    echo_.str("");
    console_.str("");
    start(synthetic);
    NTER = 0;
    CMAXST = XMAXST = TMAXST = 0;
    g_xs.clear();
    g_conc = [](float) { return 0.0f; };
    tv::RUNSW.POINT = true;
    tv::OPTSW.FLAT = true;
  }
  void answers(const std::string& text) {
    in_.str(text);
    in_.clear();
    tv::io::set_streams(&in_, &console_);
  }
  void elevated() {
    tv::OPTSW.FLAT = false;
    tv::OPTSW.ELEV = true;
  }
  void automated(const std::string& text) {
    answers(text);
    tv::AUTDST(NTER, CMAXST, XMAXST, TMAXST);
  }
  void discrete(const std::string& text) {
    answers(text);
    tv::RUNSW.DISC = true;
    tv::DSCDST(NTER, CMAXST, XMAXST, TMAXST);
  }
};

// The row layout, put together column by column from the row format:
// distance F7.0 in 2-8, concentration G10.4 in 11-20, class in 25, speeds F4.1
// in 30-33 and 37-40, mixing height F7.1 in 42-48, plume height and sigmas F7.2
// in 50-56, 58-64, 66-72, the DWASH label in 77-78.
std::string point_row(const char* dist, const char* conc) {
  return std::string(" ") + dist + "  " + conc + "    4" + "     5.0" + "    6.5" + "  1600.0" +
         "   55.25" + "   12.50" + "    7.13" + "    NO";
}

// An all-zero profile: the evaluations are exactly the rows (an empty table
// makes no search); the first row is at XMIN raised to 1, then every entry of
// the array above XMIN up to XMAX.
TEST_F(Tables, AutomatedRowsFollowTheArray) {
  struct Case {
    const char* range;
    std::vector<float> rows;
    const char* echo;
  };
  std::vector<float> to3000{1};
  for (int d = 100; d <= 3000; d += 100) to3000.push_back(float(d));
  std::vector<float> xmin100{100};
  for (int d = 200; d <= 3000; d += 100) xmin100.push_back(float(d));
  xmin100.push_back(3500);
  const Case cases[] = {
      {"0.5 3000", to3000, "     1.00, 3000.00"},
      {"0 3000", to3000, "     1.00, 3000.00"},
      {"100 3500", xmin100, "   100.00, 3500.00"},
      {"5000 1000", {5000}, "  5000.00, 1000.00"},
      {"20000,99999", {20000, 25000, 30000, 40000, 50000}, " 20000.00,99999.00"},
      {"2950 3100", {2950, 3000}, "  2950.00, 3100.00"},
  };
  for (const Case& c : cases) {
    SetUp();
    automated(std::string(c.range) + "\n");
    EXPECT_EQ(g_xs, c.rows) << c.range;
    EXPECT_EQ(echo_.str(), std::string(c.echo) + "\r\n") << c.range;
    ASSERT_EQ(NTER, 1);
    EXPECT_EQ(tv::TERSUM.TXMIN[1], c.rows.front());
    EXPECT_EQ(CMAXST, 0.0f);  // nothing positive: no overall maximum
  }
}

// A whole flat pass: banner, terrain line, header, rows, the maximum line and
// row from the search, the DWASH legend, each block on the console first.
TEST_F(Tables, AutomatedPassReportLayout) {
  // Peak at 263 m: rows at 100 and 200 m (837 and 937); the coarse scan finds
  // 260 m (factor 1.3), the walk falls at 250 m and climbs back to 263 m.
  g_conc = [](float x) { return 1000.0f - std::fabs(x - 263.0f); };
  automated("100,200\n");
  const std::vector<std::string> expected = {
      "",
      " **********************************",
      " *** TOLVAN AUTOMATED DISTANCES ***",
      " **********************************",
      "",
      " *** TERRAIN HEIGHT OF    0. M ABOVE STACK BASE USED FOR FOLLOWING DISTANCES ***",
      "",
      "   DIST     CONC             U10M   USTK  MIX HT   PLUME   SIGMA   SIGMA",
      "    (M)   (UG/M**3)   STAB  (M/S)  (M/S)    (M)   HT (M)   Y (M)   Z (M)  DWASH",
      " -------  ----------  ----  -----  -----  ------  ------  ------  ------  -----",
      point_row("   100.", " 837.0    "),
      point_row("   200.", " 937.0    "),
      "",
      " MAXIMUM 1-HR CONCENTRATION AT OR BEYOND   100. M:",
      point_row("   263.", " 1000.    "),
      "",
      "  DWASH=   MEANS NO CALC MADE (CONC = 0.0)",
      "  DWASH=NO MEANS NO BUILDING DOWNWASH USED",
      "  DWASH=HS MEANS HUBER-SNYDER DOWNWASH USED",
      "  DWASH=SS MEANS SCHULMAN-SCIRE DOWNWASH USED",
      "  DWASH=NA MEANS DOWNWASH NOT APPLICABLE, X<3*LB",
  };
  EXPECT_EQ(records(report_.str()), expected);
  EXPECT_EQ(point_row("   100.", " 837.0    ").size(), 78u);
  EXPECT_EQ(CMAXST, 1000.0f);
  EXPECT_EQ(XMAXST, 263.0f);
  EXPECT_EQ(TMAXST, 0.0f);
  // The console shows the same blocks without column 1, and the search line
  // comes between the rows and the maximum line.
  const std::string con = console_.str();
  const size_t rows_at = con.find("   200.");
  const size_t iter_at = con.find("ITERATING TO FIND MAXIMUM CONCENTRATION . . .");
  const size_t max_at = con.find("MAXIMUM 1-HR CONCENTRATION AT OR BEYOND");
  ASSERT_NE(iter_at, std::string::npos);
  EXPECT_LT(rows_at, iter_at);
  EXPECT_LT(iter_at, max_at);
  EXPECT_EQ(con.find("DWASH=NO"), std::string::npos);  // legend: report only
}

// An all-zero table prints its maximum row at 1 m with class 0 and the blank
// label, whatever XMIN is; the area layout has no sigma columns and ends with
// the direction.
TEST_F(Tables, AllZeroTableAndAreaLayout) {
  tv::RUNSW.POINT = false;
  tv::RUNSW.AREA = true;
  automated("500 600\n");
  const std::vector<std::string> rep = records(report_.str());
  // The area header, the row at 500 m and the maximum row from TABCON.
  EXPECT_EQ(rep[7], "   DIST     CONC             U10M   USTK  MIX HT   PLUME  MAX DIR");
  EXPECT_EQ(rep[8], "    (M)   (UG/M**3)   STAB  (M/S)  (M/S)    (M)   HT (M)   (DEG)");
  EXPECT_EQ(rep[9], " -------  ----------  ----  -----  -----  ------  ------  -------");
  EXPECT_EQ(rep[10],
      std::string("    500.   .0000        4     5.0    6.5  1600.0   55.25") + "     17.");
  EXPECT_EQ(rep[10].size(), 64u);
  EXPECT_EQ(rep[13], " MAXIMUM 1-HR CONCENTRATION AT OR BEYOND   500. M:");
  // Zeros print without a leading zero except in F4.0: "0.".
  EXPECT_EQ(rep[14], std::string(" ") + "     1." + "  " + " .0000    " + "    0" + "      .0" +
                         "     .0" + "      .0" + "     .00" + "      0.");
  EXPECT_EQ(rep.size(), 15u);  // no DWASH legend for an area source
}

TEST_F(Tables, AllZeroPointTableMaximumRowHasBlankLabel) {
  automated("500 600\n");
  const std::vector<std::string> rep = records(report_.str());
  EXPECT_EQ(rep[14], std::string(" ") + "     1." + "  " + " .0000    " + "    0" + "      .0" +
                         "     .0" + "      .0" + "     .00" + "     .00" + "     .00" + "      ");
}

// Elevated terrain, several passes: a lower height is refused, an equal one
// taken; a range overlapping the previous one is refused, one starting at the
// previous maximum taken; a height above the stack is cut to it.
TEST_F(Tables, AutomatedPassesWithTerrain) {
  elevated();
  automated(
      "10\n100 200\nY\n"              // pass 1
      "5\n10\n150 300\n200 300\ny\n"  // pass 2: 5 refused, 150 overlaps
      "120\n300 400\nN\n");           // pass 3: 120 m cut to the 100 m stack
  EXPECT_EQ(NTER, 3);
  EXPECT_EQ(tv::TERSUM.THGT[2], 10.0f);
  EXPECT_EQ(tv::TERSUM.TXMIN[2], 200.0f);
  EXPECT_EQ(tv::TERSUM.THGT[3], 100.0f);
  EXPECT_EQ(tv::TERSUM.TXMAX[3], 400.0f);
  const std::string con = console_.str();
  EXPECT_EQ(count(con, "NEW HEIGHT < PREVIOUS HEIGHT.  TRY AGAIN."), 1u);
  EXPECT_EQ(count(con, "MIN DISTANCE < PREVIOUS MAX.  RANGES"), 1u);
  EXPECT_EQ(count(con, "SHOULD NOT OVERLAP.  TRY AGAIN. "), 1u);
  EXPECT_EQ(count(con, "TERRAIN HEIGHT > STACK HEIGHT!"), 1u);
  EXPECT_EQ(count(con, "TERRAIN HEIGHT HAS BEEN SET = STACK HEIGHT."), 1u);
  EXPECT_EQ(count(con, "CONTINUE SIMPLE TERRAIN AUTOMATED CALCS WITH NEW TERRAIN HEIGHT?"), 3u);
  // Accepted answers only, in order; the refused height and range are not echoed.
  const std::vector<std::string> echo = {ld("10.000000"), "   100.00,  200.00", "Y",
      ld("10.000000"), "   200.00,  300.00", "y", ld("100.000000"), "   300.00,  400.00", "N"};
  EXPECT_EQ(records(echo_.str()), echo);
  EXPECT_EQ(count(report_.str(), " *** TERRAIN HEIGHT OF  100. M ABOVE STACK BASE"), 1u);
  EXPECT_EQ(count(report_.str(), "DWASH=NO MEANS"), 1u);  // legend after the last pass
}

// Discrete distances: the closing distance is echoed; 100000 is taken,
// 100000.5 refused; the console repeats the header before rows 8, 15, 22 and 29.
TEST_F(Tables, DiscreteDistances) {
  std::string text;
  for (int i = 1; i <= 29; ++i) text += std::to_string(i * 100) + "\n";
  text += "100000.5\n100000\n0.5\n";
  g_conc = [](float x) { return x == 500.0f ? 7.0f : 1.0f; };
  discrete(text);
  EXPECT_EQ(g_xs.size(), 30u);
  EXPECT_EQ(g_xs.back(), 100000.0f);
  EXPECT_EQ(count(console_.str(), "DISTANCE IS > 100 KM!  TRY AGAIN."), 1u);
  EXPECT_EQ(count(console_.str(), "(UG/M**3)"), 5u);
  EXPECT_EQ(count(report_.str(), "(UG/M**3)"), 1u);
  EXPECT_EQ(count(console_.str(), "TO CEASE, ENTER A DISTANCE OF ZERO (0)."), 1u);
  EXPECT_EQ(count(console_.str(), "*** TOLVAN DISCRETE DISTANCES ***"), 1u);
  EXPECT_EQ(count(report_.str(), "*** TOLVAN DISCRETE DISTANCES ***"), 1u);
  EXPECT_EQ(count(report_.str(), "MAXIMUM 1-HR"), 0u);
  EXPECT_EQ(CMAXST, 7.0f);
  EXPECT_EQ(XMAXST, 500.0f);
  EXPECT_EQ(NTER, 30);
  EXPECT_EQ(tv::TERSUM.TXMAX[30], 0.0f);
  const std::vector<std::string> echo = records(echo_.str());
  ASSERT_EQ(echo.size(), 31u);
  EXPECT_EQ(echo[0], ld("100.000000"));
  EXPECT_EQ(echo[29], ld("100000.000000"));
  EXPECT_EQ(echo[30], ld("5.000000E-01"));
  EXPECT_TRUE(tv::RUNSW.DISC);
}

// An area source takes distances between 0 and 1 m; 0 ends its pass.
TEST_F(Tables, AreaDiscreteTakesDistancesBelowOneMetre) {
  tv::RUNSW.POINT = false;
  tv::RUNSW.AREA = true;
  discrete("0.5\n0\n");
  EXPECT_EQ(g_xs, std::vector<float>{0.5f});
  EXPECT_EQ(count(report_.str(), "DWASH="), 0u);
}

// 60 distances with elevated terrain over two passes: all are computed and
// printed; the terrain table keeps the first 50 entries.
TEST_F(Tables, TerrainTableKeepsFiftyEntries) {
  elevated();
  std::string text = "0\n";
  for (int i = 1; i <= 40; ++i) text += std::to_string(i * 10) + "\n";
  text += "0\nY\n20\n";
  for (int i = 1; i <= 20; ++i) text += std::to_string(1000 + i) + "\n";
  text += "0\nN\n";
  discrete(text);
  EXPECT_EQ(g_xs.size(), 60u);
  EXPECT_EQ(NTER, 50);
  EXPECT_EQ(tv::TERSUM.TXMIN[50], 1010.0f);
  EXPECT_EQ(tv::TERSUM.THGT[50], 20.0f);
  EXPECT_EQ(count(report_.str(), "   1020."), 1u);  // the 60th row is printed
  EXPECT_EQ(count(report_.str(), "*** TOLVAN DISCRETE DISTANCES ***"), 2u);
  EXPECT_EQ(count(console_.str(), "*** TOLVAN DISCRETE DISTANCES ***"), 1u);
}

// Both tables of a point source print the legend twice.
TEST_F(Tables, DwashLegendPerTable) {
  answers("Y\n100 100\n\nY\n300\n0\n");
  tv::ask_distances(NTER, CMAXST, XMAXST, TMAXST);
  EXPECT_EQ(count(report_.str(), "DWASH=NA MEANS"), 2u);
  EXPECT_EQ(records(echo_.str()), (std::vector<std::string>{"Y", "   100.00,  100.00", "Y",
                                      ld("300.000000"), ld("0.000000E+00")}));
}

// The meteorology choice and METINP: refused answers ask again; the report
// line of each choice; the class list.
TEST_F(Tables, MeteorologyChoices) {
  struct Case {
    const char* answers;
    int32_t nstab, k1;
    bool onestb, onews;
    float uinp;
    std::vector<std::string> report;
    std::vector<std::string> echo;
    const char* message;
  };
  const Case cases[] = {
      {"0\nx\n1\n", 6, 1, false, false, 1.0f, {" *** FULL METEOROLOGY ***"}, {ldi("1")}, nullptr},
      {"2\n7\n3\n", 1, 3, true, false, 1.0f, {" *** STABILITY CLASS  3 ONLY ***"},
          {ldi("2"), ldi("3")}, "NOT A VALID STABILITY CLASS! TRY AGAIN."},
      {"3\n0\n1\n0.9\n3.1\n3.0\n", 1, 1, true, true, 3.0f,
          {" *** STABILITY CLASS  1 ONLY ***",
              " *** ANEMOMETER HEIGHT WIND SPEED OF   3.00 M/S ONLY ***"},
          {ldi("3"), ldi("1"), ld("3.000000")}, "NOT A VALID STABILITY CLASS!  TRY AGAIN."},
      {"3\n4\n20\n", 1, 4, true, true, 20.0f,
          {" *** STABILITY CLASS  4 ONLY ***",
              " *** ANEMOMETER HEIGHT WIND SPEED OF  20.00 M/S ONLY ***"},
          {ldi("3"), ldi("4"), ld("20.000000")}, nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    answers(c.answers);
    int32_t IMET = 0;
    tv::ask_meteorology(IMET);
    EXPECT_EQ(tv::METPAR.NSTAB, c.nstab) << c.answers;
    EXPECT_EQ(tv::ARRAYS.KST[1], c.k1) << c.answers;
    EXPECT_EQ(tv::RUNSW.ONESTB, c.onestb);
    EXPECT_EQ(tv::RUNSW.ONEWS, c.onews);
    EXPECT_EQ(tv::METPAR.UINP, c.uinp);
    EXPECT_EQ(records(report_.str()), c.report) << c.answers;
    EXPECT_EQ(records(echo_.str()), c.echo) << c.answers;
    if (c.message) {
      EXPECT_EQ(count(console_.str(), c.message), 1u);
    }
  }
  // The three refused speeds of class A in the third case.
  SetUp();
  answers("3\n1\n0.9\n3.1\n3.0\n");
  int32_t IMET = 0;
  tv::ask_meteorology(IMET);
  EXPECT_EQ(count(console_.str(), "NOT A VALID WIND SPEED!  TRY AGAIN."), 2u);
  // The menu is shown again after "0" and "x": three times in all.
  SetUp();
  answers("0\nx\n1\n");
  tv::ask_meteorology(IMET);
  EXPECT_EQ(count(console_.str(), "ENTER CHOICE OF METEOROLOGY;"), 3u);
}

// A low area source with full meteorology runs only the stable classes, while
// the report says full meteorology.
TEST_F(Tables, LowAreaSourceClasses) {
  struct Case {
    float hs;
    bool rural;
    std::vector<int32_t> classes;
  };
  const Case cases[] = {{2.0f, true, {5, 6}}, {2.0f, false, {6}}, {2.1f, true, {1, 2, 3, 4, 5, 6}}};
  for (const Case& c : cases) {
    SetUp();
    tv::RUNSW.POINT = false;
    tv::RUNSW.AREA = true;
    tv::STKPAR.HS = c.hs;
    tv::OPTSW.RURAL = c.rural;
    tv::OPTSW.URBAN = !c.rural;
    answers("1\n");
    int32_t IMET = 1;
    tv::METINP(IMET);
    std::vector<int32_t> got(
        tv::ARRAYS.KST.begin() + 1, tv::ARRAYS.KST.begin() + 1 + tv::METPAR.NSTAB);
    EXPECT_EQ(got, c.classes) << c.hs;
    EXPECT_EQ(records(report_.str()), std::vector<std::string>{" *** FULL METEOROLOGY ***"});
  }
}

}  // namespace
