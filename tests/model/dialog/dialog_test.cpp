// The source dialogues driven through the real reading forms, with the echo
// file, the report and the console captured. Expected values are worked out by
// hand from the formulas of the dialogues (noted beside each case). Point and
// flare answers end with the building letter and the complex-terrain letter.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../procedures/report_capture.h"
#include "dialog/dialog.h"
#include "dialog/questions.h"
#include "io/io.h"
#include "state.h"

namespace tv {
namespace {

struct Output {
  std::vector<std::string> echo, report;
  std::string console;
};

using test::records;

class Dialog : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    METPAR.HANE = 10.0f;
    METPAR.ZREF = 10.0f;
    CHRVAR.TITLE.assign("DIALOGUE TEST");
    DATTIM.RUNDAT.assign("12/21/26");
    DATTIM.RUNTIM.assign("09:30:00");
  }
  // Runs one routine on the answers (one per line) and returns what it wrote.
  template <class F>
  Output run(const std::string& answers, F routine) {
    std::istringstream in(answers);
    std::ostringstream console, echo, report;
    io::set_streams(&in, &console);
    io::attach(io::ECHO, &echo);
    io::attach(io::REPORT, &report);
    routine();
    io::flush_all();
    io::attach(io::ECHO, static_cast<std::ostream*>(nullptr));
    io::attach(io::REPORT, static_cast<std::ostream*>(nullptr));
    io::set_streams(nullptr, nullptr);
    rest = in.good() ? std::string(std::istreambuf_iterator<char>(in), {}) : "";
    return {records(echo.str()), records(report.str()), console.str()};
  }
  std::string rest;  // answers left unread
};

TEST(NumberField, FormsOfAFieldReadFromText) {
  struct Case {
    const char* field;
    bool ok;
    float value;
  } cases[] = {
      {"20", true, 20.0f},
      {"  20.5  ", true, 20.5f},
      {"", true, 0.0f},
      {"      ", true, 0.0f},
      {"1 000", true, 1000.0f},
      {"-2.5", true, -2.5f},
      {"+.5", true, 0.5f},
      {"5.", true, 5.0f},
      {"2E3", true, 2000.0f},
      {"1.5D-1", true, 0.15f},
      {"15 M/S", false, 0},
      {"1.2.3", false, 0},
      {"E5", false, 0},
      {".", false, 0},
      {"1E", false, 0},
      {"1E39", false, 0},
      {"INF", false, 0},
      {"NAN", false, 0},
      {"0X10", false, 0},
      {"1E-50", true, 0.0f},
      {"3.4E38", true, 3.4E38f},
  };
  for (const auto& c : cases) {
    float v = -7;
    EXPECT_EQ(dialog::read_real_field(c.field, v), c.ok) << c.field;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.field;
    } else {
      EXPECT_EQ(v, -7) << "unchanged on failure: " << c.field;
    }
  }
}

TEST(NumberField, IntegerFieldOfTheUrbanRuralAnswer) {
  struct Case {
    const char* field;
    bool ok;
    int32_t value;
  } cases[] = {
      {"2", true, 2},
      {"+2", true, 2},
      {" 1 ", true, 1},
      {"", true, 0},
      {"0", true, 0},
      {"-1", true, -1},
      {"1 2", true, 12},
      {"R", false, 0},
      {"2.0", false, 0},
      {"+", false, 0},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0},
      {"-2147483648", true, INT32_MIN},
  };
  for (const auto& c : cases) {
    int32_t v = 99;
    EXPECT_EQ(dialog::read_int_field(c.field, v), c.ok) << c.field;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.field;
    }
  }
}

// Each answer, the choice it makes (0: asked again), the echo record it leaves.
TEST_F(Dialog, UrbanRuralForms) {
  struct Case {
    const char* answer;
    char choice;
    const char* echo;  // nullptr: nothing echoed
  } cases[] = {
      {"2", 'R', "           2"},
      {"+2", 'R', "           2"},
      {"1", 'U', "           1"},
      {"R", 'R', "R"},
      {"r", 'R', "R"},
      {"RURAL", 'R', "R"},
      {"u", 'U', "U"},
      {"urban", 'U', "U"},
      {"1X", 'U', "U"},
      {"0", 0, "           0"},
      {"", 0, "           0"},
      {" R", 0, nullptr},
      {"3", 0, "           3"},
      {"X", 0, nullptr},
      {"-2", 0, "          -2"},
  };
  for (const auto& c : cases) {
    SetUp();
    // A refused answer is followed by "U", which must then be taken.
    Output o = run(std::string(c.answer) + "\nU\n", [] { dialog::urban_rural(); });
    const char want = c.choice ? c.choice : 'U';
    EXPECT_EQ(OPTSW.URBAN, want == 'U') << c.answer;
    EXPECT_EQ(OPTSW.RURAL, want == 'R') << c.answer;
    EXPECT_EQ(CHRVAR.URBOPT.str(), want == 'U' ? "URBAN" : "RURAL") << c.answer;
    EXPECT_EQ(CHRVAR.URBCHR[0], want) << c.answer;
    std::vector<std::string> echo;
    if (c.echo) echo.push_back(c.echo);
    if (!c.choice) echo.push_back("U");
    EXPECT_EQ(o.echo, echo) << c.answer;
    EXPECT_EQ(rest, c.choice ? "U\n" : "") << c.answer;
  }
}

// Rate 40, height 50, diameter 2, velocity 15, 400 K gas, 293 K air, ground
// receptor, rural, no building. FB = 9.80616*15*4*107/1600 = 39.347, FM =
// 293*225*4/1600 = 164.8125 (a tie at the third decimal, printed 164.813).
TEST_F(Dialog, PointMainPathAndFluxes) {
  Output o = run("40\n50\n2\n15.0\n400\n293\n0\nR\nN\nN\n", [] {
    PNTINP();
    dialog::fluxes();
  });
  EXPECT_EQ(o.echo,
      (std::vector<std::string>{"   40.0000    ", "   50.0000    ", "   2.00000    ",
          "   15.0000    ", "   400.000    ", "   293.000    ", "   .000000    ", "R", "N", "N"}));
  EXPECT_FLOAT_EQ(PLMPAR.FB, 39.347217f);
  EXPECT_EQ(PLMPAR.FM, 164.8125f);
  ASSERT_GE(o.report.size(), 4u);
  EXPECT_EQ(o.report[o.report.size() - 3], "");
  EXPECT_EQ(o.report[o.report.size() - 2],
      " BUOY. FLUX =   39.347 M**4/S**3;  MOM. FLUX =  164.813 M**4/S**2.");
  EXPECT_EQ(o.report.back(), "");
  EXPECT_EQ(o.report[0], std::string(70, ' ') + "12/21/26");
  EXPECT_EQ(o.report[1], std::string(70, ' ') + "09:30:00");
  EXPECT_EQ(o.report[2], "  ***  TOLVAN3 MODEL RUN  ***");
  EXPECT_EQ(o.report[9], "    EMISSION RATE (G/S)    =      40.0000    ");
  EXPECT_EQ(o.report[12], "    STK EXIT VELOCITY (M/S)=      15.0000");
  EXPECT_EQ(o.report[16], "    URBAN/RURAL OPTION     =        RURAL");
  EXPECT_EQ(o.report[21], " THE REGULATORY (DEFAULT) MIXING HEIGHT OPTION WAS SELECTED.");
  EXPECT_EQ(
      o.report[22], " THE REGULATORY (DEFAULT) ANEMOMETER HEIGHT OF 10.0 METERS WAS ENTERED.");
}

// The flow-rate forms: VM= flow in m3/s, VF= flow in actual ft3/min.
TEST_F(Dialog, ExitVelocityFromFlowRate) {
  struct Case {
    const char* ds;
    const char* answer;
    double vs;  // expected exit velocity, computed here in double
    const char* echo;
  } cases[] = {
      // 80 / (3.141593 * 4)
      {"2", "vm=20", 80.0 / (double(3.141593f) * 4), "VM=20"},
      // 1000 * 0.028316848 / (4 * 47.123894)
      {"2", "VF=1000.00", 1000 * double(0.028316848f) / (4 * double(47.123894f)), "VF=1000.00"},
      // blank flow reads 0
      {"2", "VF=", 0.0, "VF="},
      // a stack diameter of 0 divides by the floor 1.0E-5
      {"0", "VM=1", 4.0 / (double(1.0E-5f) * double(1.0E-5f) * double(3.141593f)), "VM=1"},
      // far beyond the 32-bit range: the largest 32-bit value, not infinity
      {"0", "VM=3E38", double(FLT_MAX), "VM=3E38"},
  };
  for (const auto& c : cases) {
    SetUp();
    Output o = run(std::string("1\n10\n") + c.ds + "\n" + c.answer + "\n400\n293\n0\nU\nN\nN\n",
        [] { PNTINP(); });
    std::string echo = c.echo;
    echo.resize(80, ' ');
    ASSERT_GE(o.echo.size(), 4u);
    EXPECT_EQ(o.echo[3], echo) << c.answer;
    const float want = std::max(sat32(c.vs), 1.0E-5f);
    EXPECT_EQ(STKPAR.VS, want) << c.answer;
    EXPECT_TRUE(std::isfinite(STKPAR.VS));
  }
}

// Only a diameter of exactly 0 is replaced by the floor for the division; a
// diameter that is small but positive is divided by as given (the floor raises
// it only after the input block). By hand, with DS = 5.0E-6 m:
// VM=1E-9: 4.0E-9 / (2.5E-11 * 3.141593) = 50.92958 m/s;
// VF=1E-7: 1.0E-7 * 0.028316848 / (2.5E-11 * 47.123894) = 2.403608 m/s.
TEST_F(Dialog, FlowRateThroughAVeryNarrowStack) {
  struct Case {
    const char* answer;
    const char* block;  // the exit-velocity line of the input block
    double vs;
  } cases[] = {
      {"VM=1E-9", "    STK EXIT VELOCITY (M/S)=      50.9296", 50.92958},
      {"VF=1E-7", "    STK EXIT VELOCITY (M/S)=       2.4036", 2.403608},
  };
  for (const auto& c : cases) {
    SetUp();
    Output o = run(
        std::string("1\n10\n5.0E-6\n") + c.answer + "\n400\n293\n0\nU\nN\nN\n", [] { PNTINP(); });
    ASSERT_GE(o.report.size(), 13u) << c.answer;
    EXPECT_EQ(o.report[12], c.block) << c.answer;
    EXPECT_NEAR(STKPAR.VS, c.vs, c.vs * 1e-6) << c.answer;
    EXPECT_EQ(STKPAR.DS, 1.0E-5f) << "floor after the block: " << c.answer;
  }
}

TEST_F(Dialog, FlowNoteBelowThePointBlock) {
  Output o = run("1\n10\n2\nvm=20\n400\n293\n0\nU\nN\nN\n", [] { PNTINP(); });
  ASSERT_GE(o.report.size(), 2u);
  EXPECT_EQ(o.report[o.report.size() - 2], "    STACK EXIT VELOCITY WAS CALCULATED FROM");
  EXPECT_EQ(o.report.back(), "    VOLUME FLOW RATE =   20.000000     (M**3/S) ");
  EXPECT_EQ(STKPAR.FLOWM, 20.0f);
}

// Unreadable velocity answers show the box and ask again; a negative flow rate
// restarts from the emission rate without an echo.
TEST_F(Dialog, VelocityRefusalsAndNegativeFlow) {
  Output o =
      run("1\n10\n2\n15 m/s\nVM=abc\nVM=-3\n"
          "2\n20\n3\n-4\n400\n293\n0\nU\nN\nN\n",
          [] { PNTINP(); });
  EXPECT_EQ(o.echo,
      (std::vector<std::string>{"   1.00000    ", "   10.0000    ", "   2.00000    ",  // first pass
          "   2.00000    ", "   20.0000    ", "   3.00000    ",  // second pass
          "  -4.00000    ", "   400.000    ", "   293.000    ", "   .000000    ", "U", "N", "N"}));
  size_t boxes = 0;
  for (size_t p = 0;
       (p = o.console.find("THE OPTION CAN NOT BE PROCESSED", p)) != std::string::npos; ++p)
    ++boxes;
  EXPECT_EQ(boxes, 2u);
  EXPECT_NE(
      o.console.find("YOU HAVE ENTERED AN UNACCEPTABLE VALUE.  START OVER."), std::string::npos);
  // A negative velocity is kept for the block and raised by the floor afterwards.
  EXPECT_NE(o.report[12].find("     -4.0000"), std::string::npos);
  EXPECT_EQ(STKPAR.VS, 1.0E-5f);
}

// A building read in an abandoned pass does not survive a pass that declines it;
// the dimensions are swapped so that BMIN <= BMAX.
TEST_F(Dialog, BuildingAndRestart) {
  run("Y\n30\n50\n20\n", [] {
    while (!dialog::building(dialog::Echo::G14_6)) {}
  });
  EXPECT_EQ(SRCPAR.HB, 30.0f);
  EXPECT_EQ(SRCPAR.BMIN, 20.0f);
  EXPECT_EQ(SRCPAR.BMAX, 50.0f);
  EXPECT_EQ(SRCPAR.BDIAG, r32(std::sqrt(400.0 + 2500.0)));

  SetUp();
  Output o =
      run("1\n10\n1\n5\n400\n293\n0\nU\nY\n30\n-1\n"
          "1\n10\n1\n5\n400\n293\n0\nU\nN\nN\n",
          [] { PNTINP(); });
  EXPECT_EQ(SRCPAR.HB, 0.0f);
  EXPECT_EQ(SRCPAR.BMIN, 0.0f);
  EXPECT_EQ(SRCPAR.BDIAG, 0.0f);
  EXPECT_EQ(o.echo.size(), 11u + 10u);  // the second pass ends with the complex-terrain "N"
  // One START OVER message for the one restart.
  const std::string msg = "START OVER.";
  const size_t first = o.console.find(msg);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(o.console.find(msg, first + 1), std::string::npos);
}

// Every range check at its edge: the emission rate and the area sides must be
// above 0, every other checked value only not below 0; the exit velocity and
// the area direction are not checked at all. One answer of a good pass is
// replaced; a restart must then be followed by a whole good pass, and an
// accepted answer leaves that second pass unread.
TEST_F(Dialog, EveryRangeCheckAtItsEdge) {
  struct Dialogue {
    void (*routine)();
    std::vector<std::string> pass;
  };
  const Dialogue point{
      PNTINP, {"1", "10", "1", "5", "400", "293", "0", "U", "Y", "10", "5", "20", "N"}};
  const Dialogue flare{FLRINP, {"1", "10", "1000", "0", "U", "Y", "10", "5", "20", "N"}};
  const Dialogue area{AREINP, {"1", "0", "20", "10", "0", "U", "N", "15"}};
  const Dialogue volume{VOLINP, {"1", "10", "2", "2", "0", "U"}};
  struct Case {
    const char* what;
    const Dialogue* d;
    int index;  // the answer replaced
    const char* answer;
    bool restarts;
  } cases[] = {
      {"point rate 0", &point, 0, "0", true},
      {"point rate tiny", &point, 0, "1E-30", false},
      {"point height 0", &point, 1, "0", false},
      {"point height below 0", &point, 1, "-0.001", true},
      {"point diameter 0", &point, 2, "0", false},
      {"point diameter below 0", &point, 2, "-0.001", true},
      {"point velocity below 0", &point, 3, "-5", false},
      {"point flow 0", &point, 3, "VM=0", false},
      {"point flow below 0", &point, 3, "VM=-0.001", true},
      {"point gas temperature 0", &point, 4, "0", false},
      {"point gas temperature below 0", &point, 4, "-0.001", true},
      {"point air temperature 0", &point, 5, "0", false},
      {"point air temperature below 0", &point, 5, "-0.001", true},
      {"point receptor 0", &point, 6, "0", false},
      {"point receptor below 0", &point, 6, "-0.001", true},
      {"point building height 0", &point, 9, "0", false},
      {"point building height below 0", &point, 9, "-0.001", true},
      {"point minimum dimension 0", &point, 10, "0", false},
      {"point minimum dimension below 0", &point, 10, "-0.001", true},
      {"point maximum dimension 0", &point, 11, "0", false},
      {"point maximum dimension below 0", &point, 11, "-0.001", true},
      {"flare rate 0", &flare, 0, "0", true},
      {"flare stack height 0", &flare, 1, "0", false},
      {"flare stack height below 0", &flare, 1, "-0.001", true},
      {"flare heat release 0", &flare, 2, "0", false},
      {"flare heat release below 0", &flare, 2, "-0.001", true},
      {"flare receptor below 0", &flare, 3, "-0.001", true},
      {"flare building height below 0", &flare, 6, "-0.001", true},
      {"flare minimum dimension 0", &flare, 7, "0", false},
      {"flare maximum dimension below 0", &flare, 8, "-0.001", true},
      {"area rate 0", &area, 0, "0", true},
      {"area rate below 0", &area, 0, "-0.001", true},
      {"area height 0", &area, 1, "0", false},
      {"area height below 0", &area, 1, "-0.001", true},
      {"area larger side 0", &area, 2, "0", true},
      {"area smaller side 0", &area, 3, "0", true},
      {"area smaller side below 0", &area, 3, "-0.001", true},
      {"area receptor below 0", &area, 4, "-0.001", true},
      {"area direction below 0", &area, 7, "-400", false},
      {"volume rate 0", &volume, 0, "0", true},
      {"volume height 0", &volume, 1, "0", false},
      {"volume height below 0", &volume, 1, "-0.001", true},
      {"volume lateral 0", &volume, 2, "0", false},
      {"volume lateral below 0", &volume, 2, "-0.001", true},
      {"volume vertical 0", &volume, 3, "0", false},
      {"volume vertical below 0", &volume, 3, "-0.001", true},
      {"volume receptor 0", &volume, 4, "0", false},
      {"volume receptor below 0", &volume, 4, "-0.001", true},
  };
  for (const auto& c : cases) {
    SetUp();
    std::string answers, good;
    for (size_t i = 0; i < c.d->pass.size(); ++i) {
      // A restart reads no further answers of the abandoned pass.
      if (!c.restarts || int(i) <= c.index)
        answers += (int(i) == c.index ? std::string(c.answer) : c.d->pass[i]) + "\n";
      good += c.d->pass[i] + "\n";
    }
    Output o = run(answers + good, c.d->routine);
    EXPECT_EQ(o.console.find("START OVER") != std::string::npos, c.restarts) << c.what;
    EXPECT_EQ(rest, c.restarts ? "" : good) << c.what;
  }
}

// Emission rate 0 is echoed and starts over for every source type; so is "/"
// in a first pass, which leaves the rate at 0.
TEST_F(Dialog, ZeroRateStartsOver) {
  const char* tails[] = {"10\n2\n15\n400\n293\n0\nU\nN\nN\n", "10\n0\n0\nU\nN\nN\n",
      "2\n20\n10\n0\nU\nY\n", "2\n1\n1\n0\nU\n"};
  void (*routines[])() = {PNTINP, FLRINP, AREINP, VOLINP};
  for (int k = 0; k < 4; ++k) {
    for (const char* zero : {"0", "/"}) {
      SetUp();
      Output o = run(std::string(zero) + "\n5\n" + tails[k], routines[k]);
      EXPECT_EQ(SRCPAR.Q, 5.0f) << k;
      EXPECT_NE(o.console.find("START OVER"), std::string::npos) << k;
      ASSERT_GE(o.echo.size(), 2u);
      EXPECT_EQ(o.echo[0], k == 0 ? "   .000000    " : "   .0000    ") << k;
      EXPECT_TRUE(rest.empty()) << k;
    }
  }
}

// Heat release 1.0E6 cal/s: DS = 9.88E-4 * (450000)^0.5 = 0.66277 m,
// HS = HSTK + 4.56E-3 * (1.0E6)^0.478 = HSTK + 3.3648 m.
TEST_F(Dialog, FlareReleaseFromHeat) {
  Output o = run("1\n20\n1.0E6\n0\nR\nN\nN\n", [] { FLRINP(); });
  EXPECT_NEAR(STKPAR.DS, 9.88E-4 * std::sqrt(450000.0), 1e-6);
  EXPECT_NEAR(STKPAR.HS, 20 + 4.56E-3 * std::pow(1.0E6, 0.478), 1e-5);
  EXPECT_EQ(STKPAR.VS, 20.0f);
  EXPECT_EQ(STKPAR.TS, 1273.0f);
  EXPECT_EQ(METPAR.TA, 293.0f);
  EXPECT_NE(o.console.find("EFFECTIVE RELEASE HEIGHT =      23.36"), std::string::npos)
      << o.console;
  EXPECT_EQ(o.echo, (std::vector<std::string>{"   1.000    ", "   20.00    ", "   .1000E+07",
                        "   .0000    ", "R", "N", "N"}));

  SetUp();
  run("1\n20\n0\n0\nR\nN\nN\n", [] { FLRINP(); });
  EXPECT_EQ(STKPAR.DS, 1.0E-5f);
  EXPECT_EQ(STKPAR.HS, 20.0f);
}

// Sides given in the wrong order are swapped; a ratio of exactly 10 passes, a
// larger one asks both sides again (not a restart).
TEST_F(Dialog, AreaAspectCheck) {
  Output o = run("1\n0\n100\n1000\n0\nU\nY\n", [] { AREINP(); });
  EXPECT_EQ(STKPAR.SIDEL, 1000.0f);
  EXPECT_EQ(STKPAR.SIDES, 100.0f);
  EXPECT_EQ(DIRAXS.ASPECT, 10.0f);
  EXPECT_EQ(o.console.find("ASPECT RATIO"), std::string::npos);

  SetUp();
  o = run("1\n0\n100\n1001\n200\n50\n0\nU\nY\n", [] { AREINP(); });
  EXPECT_NE(o.console.find("ASPECT RATIO EXCEEDS 10.  SUBDIVIDE AREA AND ENTER DIMENSIONS AGAIN!"),
      std::string::npos);
  EXPECT_EQ(o.console.find("START OVER"), std::string::npos);
  EXPECT_EQ(STKPAR.SIDEL, 200.0f);
  EXPECT_EQ(DIRAXS.ASPECT, 4.0f);
  EXPECT_EQ(o.echo.size(), 2u + 4u + 3u);
}

// With a search the rectangle is not turned; with a direction of 30 degrees it
// is turned by -30 degrees. Corners checked against a rotation in double.
TEST_F(Dialog, AreaGeometry) {
  run("1\n0\n40\n20\n0\nU\nY\n", [] { AREINP(); });
  EXPECT_TRUE(AREASW.DIRSRC);
  EXPECT_TRUE(AREASW.NEWASP);
  EXPECT_EQ(AREAWK.NVERT, 4);
  const float x0[] = {-0.02f, -0.02f, 0.02f, 0.02f, -0.02f};
  const float y0[] = {-0.01f, 0.01f, 0.01f, -0.01f, -0.01f};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(AREAXY.XVERT[i], x0[i - 1]) << i;
    EXPECT_EQ(AREAXY.YVERT[i], y0[i - 1]) << i;
  }
  EXPECT_NEAR(STKPAR.SINWD, -1.0, 1e-7);
  EXPECT_NEAR(STKPAR.COSWD, 0.0, 1e-6);

  SetUp();
  Output o = run("1\n0\n40\n20\n0\nU\nN\n30\n", [] { AREINP(); });
  EXPECT_FALSE(AREASW.DIRSRC);
  EXPECT_EQ(MAXREC.RECCON.RDIR, 30.0f);
  const double t = -30 * 3.14159265358979 / 180;
  const double cx[] = {-20, -20, 20, 20}, cy[] = {-10, 10, 10, -10};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(AREAXY.XVERT[i], (cx[i - 1] * std::cos(t) - cy[i - 1] * std::sin(t)) / 1000, 1e-7);
    EXPECT_NEAR(AREAXY.YVERT[i], (cx[i - 1] * std::sin(t) + cy[i - 1] * std::cos(t)) / 1000, 1e-7);
  }
  EXPECT_EQ(AREAXY.XVERT[5], AREAXY.XVERT[1]);
  EXPECT_EQ(o.report.back(), "");
  EXPECT_EQ(o.report[o.report.size() - 2], "    ANGLE RELATIVE TO LONG AXIS =      30.0000");
}

// The gas is colder than the air: TS is raised to TA and there is no buoyancy.
TEST_F(Dialog, ColdGasHasNoBuoyancy) {
  Output o = run("1\n10\n2\n15\n290\n300\n0\nU\nN\nN\n", [] {
    PNTINP();
    dialog::fluxes();
  });
  EXPECT_EQ(STKPAR.TS, 300.0f);
  EXPECT_EQ(PLMPAR.FB, 0.0f);
  EXPECT_EQ(PLMPAR.FM, 225.0f);  // 300*225*4/(4*300)
  EXPECT_NE(o.console.find("TA > TS!!!  BUOY. FLUX SET = 0.0"), std::string::npos);
  ASSERT_GE(o.report.size(), 4u);
  EXPECT_EQ(o.report[o.report.size() - 4], " TA > TS!!!  BUOY. FLUX SET = 0.0");
}

// Non-default mixing-height and anemometer options change the notes.
TEST_F(Dialog, NotesFollowTheSourceTypeOptions) {
  METPAR.IKALMO = 1;
  METPAR.HANE = 7.0f;
  Output o = run("1\n2\n3\n4\n0\nR\n", [] { VOLINP(); });
  ASSERT_GE(o.report.size(), 3u);
  EXPECT_EQ(o.report[o.report.size() - 3],
      " THE NON-REGULATORY BUT CONSERVATIVE KALMO 2 MIXING HEIGHT OPTION WAS SELECTED.");
  EXPECT_EQ(o.report[o.report.size() - 2],
      " A NON-REGULATORY ANEMOMETER HEIGHT (HANE) OF   7.0 METERS WAS ENTERED.");
}

}  // namespace
}  // namespace tv
