// The search for the distance of the maximum, driven by synthetic concentration
// profiles in place of the meteorology loop, so that every step of the walk can
// be followed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "../physics/reference_stack.h"
#include "drivers/maxmet.h"
#include "drivers/search.h"
#include "io/io.h"
#include "state.h"

namespace {

std::function<float(float)> g_conc;
std::function<int32_t(float)> g_class;
std::vector<float> g_xs;
std::vector<int32_t> g_kskip_seen;
std::vector<float> g_delx_seen;

void synthetic() {
  g_xs.push_back(tv::RECEPT.X);
  g_kskip_seen.push_back(tv::SRCHST.KSKIP1);
  g_delx_seen.push_back(tv::SRCHST.DELX);
  tv::ResultRecord r{};
  r.RCONC = g_conc(tv::RECEPT.X);
  r.RKST = g_class ? g_class(tv::RECEPT.X) : 4;
  r.RIDW = 1;
  tv::MAXREC.RECCON = r;
  tv::SRCHST.KSKIP1 = r.RKST;
}

struct Result {
  float cmaxi, xmaxi;
  int32_t rkst;
  std::string report, console;
};

class Search : public ::testing::Test {
 protected:
  std::ostringstream report_, console_;
  std::istringstream in_;
  void SetUp() override {
    tv::reset_state();
    report_.str("");
    console_.str("");
    g_xs.clear();
    g_kskip_seen.clear();
    g_delx_seen.clear();
    g_class = nullptr;
    tv::EVALUATE = synthetic;
    tv::io::set_streams(&in_, &console_);
    tv::io::attach(tv::io::REPORT, &report_);
  }
  void TearDown() override {
    tv::EVALUATE = tv::MAXMET;
    tv::io::attach(tv::io::REPORT, static_cast<std::ostream*>(nullptr));
    tv::io::set_streams(nullptr, nullptr);
  }
  // The table maximum is the profile at xmaxc, class 3.
  Result run(bool area, float xmaxc, float xmin) {
    tv::MAXREC.TABCON = tv::ResultRecord{};
    tv::MAXREC.TABCON.RCONC = g_conc(xmaxc);
    tv::MAXREC.TABCON.RKST = 3;
    float cmaxi = -1, xmaxi = -1;
    if (area) tv::XMXCAR(xmaxc, cmaxi, xmaxi, xmin);
    else tv::XMXCON(xmaxc, cmaxi, xmaxi, xmin);
    return {cmaxi, xmaxi, tv::MAXREC.RECCON.RKST, report_.str(), console_.str()};
  }
  // The distances of the walk (after the coarse scan of n points).
  std::vector<float> walk(size_t coarse) const {
    return std::vector<float>(g_xs.begin() + static_cast<long>(coarse), g_xs.end());
  }
};

TEST_F(Search, EmptyTableMakesNoEvaluation) {
  g_conc = [](float) { return 0.0f; };
  const Result r = run(false, 1.0f, 100.0f);
  EXPECT_TRUE(g_xs.empty());
  EXPECT_EQ(r.cmaxi, 0.0f);
  EXPECT_EQ(r.xmaxi, 1.0f);
  EXPECT_EQ(r.rkst, 3);
  EXPECT_EQ(tv::SRCHST.DELX, 0.0f);  // untouched
}

// A peak at 437 m, table maximum at 400 m: the coarse scan finds 440 m (factor
// 1.10), the walk goes 10 m toward the source (430: fall), back by 1 m steps up
// to 437 and falls at 438; the last step was outward, so DELX ends at -0.1.
TEST_F(Search, PointWalkFindsPeakToTheMetre) {
  g_conc = [](float x) { return 1000.0f - std::fabs(x - 437.0f); };
  const Result r = run(false, 400.0f, 100.0f);
  ASSERT_EQ(g_xs.size(), 25u + 9u);
  EXPECT_FLOAT_EQ(g_xs[0], 20.0f);    // 0.05 x 400
  EXPECT_FLOAT_EQ(g_xs[24], 600.0f);  // 1.5 x 400
  EXPECT_EQ(walk(25), (std::vector<float>{430, 431, 432, 433, 434, 435, 436, 437, 438}));
  EXPECT_EQ(r.cmaxi, 1000.0f);
  EXPECT_EQ(r.xmaxi, 437.0f);
  EXPECT_FLOAT_EQ(tv::SRCHST.DELX, -0.1f);
  EXPECT_EQ(r.report, "");
}

// Distances a to b inclusive by step.
std::vector<float> seq(float a, float b, float step) {
  std::vector<float> v;
  for (float x = a; step > 0 ? x <= b : x >= b; x += step) v.push_back(x);
  return v;
}
std::vector<float> cat(std::initializer_list<std::vector<float>> parts) {
  std::vector<float> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

// The first walking step: toward the source, outward when the start is XMIN;
// 10, 100 or 1000 m by the start distance; each fall reverses and shrinks it.
// A sharp peak at the table distance makes every first step fall.
TEST_F(Search, StepsBySizeAndDirection) {
  struct Case {
    float start, xmin;
    std::vector<float> walk;
  };
  const Case cases[] = {
      {100.0f, 100.0f, cat({{110}, seq(109, 99, -1)})},  // at XMIN: outward first
      {400.0f, 100.0f, cat({{390}, seq(391, 401, 1)})},
      {5000.0f, 100.0f, cat({{4900}, seq(4910, 5010, 10), seq(5009, 4999, -1)})},
      {20000.0f, 100.0f,
          cat({{19000}, seq(19100, 20100, 100), seq(20090, 19990, -10), seq(19991, 20001, 1)})},
  };
  for (const Case& c : cases) {
    SetUp();
    const float peak = c.start;
    g_conc = [peak](float x) { return 1.0e6f - std::fabs(x - peak); };
    const Result r = run(false, c.start, c.xmin);
    EXPECT_EQ(walk(25), c.walk) << "start " << c.start;
    EXPECT_EQ(r.xmaxi, c.start);
    EXPECT_EQ(r.cmaxi, 1.0e6f);
  }
}

// Coarse points below XMIN are evaluated but never taken, and a walk that ends
// below XMIN gives the table's maximum.
TEST_F(Search, NothingBelowXminIsTaken) {
  g_conc = [](float x) { return x < 600.0f ? 2.0e6f : 1.0e6f - std::fabs(x - 995.0f); };
  const Result r = run(false, 1000.0f, 1000.0f);
  EXPECT_FLOAT_EQ(g_xs[0], 50.0f);  // evaluated although below XMIN
  // Start at XMIN: outward 10 m (fall), back by 1 m to the peak at 995 m.
  EXPECT_EQ(walk(25), cat({{1010}, seq(1009, 994, -1)}));
  EXPECT_EQ(r.xmaxi, 1000.0f);
  EXPECT_EQ(r.cmaxi, 1.0e6f - 5.0f);
  EXPECT_EQ(r.rkst, 3);
}

// XMXCAR: coarse points from 0.25 to 11 times the table distance, first step
// always outward, no floor.
TEST_F(Search, AreaCoarsePointsAndOutwardStart) {
  g_conc = [](float x) { return 1.0e6f - std::fabs(x - 3000.0f); };
  const Result r = run(true, 3000.0f, 100.0f);
  ASSERT_GE(g_xs.size(), 12u);
  EXPECT_EQ(std::vector<float>(g_xs.begin(), g_xs.begin() + 12),
      (std::vector<float>{
          750, 1500, 2250, 2700, 3300, 3750, 4500, 5250, 6000, 9000, 18000, 33000}));
  EXPECT_EQ(walk(12).front(), 3100.0f);
  EXPECT_EQ(r.xmaxi, 3000.0f);
}

// Rising past 50000 m ends the search at that evaluation, which is the result.
TEST_F(Search, RisePast50kmEndsAtOnce) {
  g_conc = [](float x) { return x < 60000.0f ? x : 120000.0f - x; };
  const Result r = run(false, 40000.0f, 100.0f);
  // Coarse best 60000 (1.5 x 40000); walk -1000: 59000 falls; +100: 59100 rises
  // over 59000 and lies beyond 50000 m.
  EXPECT_EQ(walk(25), (std::vector<float>{59000, 59100}));
  EXPECT_EQ(r.xmaxi, 59100.0f);
  EXPECT_EQ(r.cmaxi, 59100.0f);
  EXPECT_FLOAT_EQ(tv::SRCHST.DELX, 100.0f);
}

// A concentration that keeps rising: stop after 50 walking evaluations with the
// message, the result of the 49th comparison and the class of the 50th.
TEST_F(Search, StopAfterFiftyWalkingEvaluations) {
  g_conc = [](float x) { return x; };
  g_class = [](float x) { return x > 6000.0f ? 6 : 5; };
  const Result r = run(true, 100.0f, 100.0f);
  // Coarse best 1100 m; steps of +100 m: 1200 ... 6100 (50 evaluations).
  ASSERT_EQ(g_xs.size(), 12u + 50u);
  EXPECT_EQ(g_xs.back(), 6100.0f);
  EXPECT_EQ(r.xmaxi, 6000.0f);
  EXPECT_EQ(r.cmaxi, 6000.0f);
  EXPECT_EQ(r.rkst, 6);
  EXPECT_EQ(r.report, " \r\n ITERATION STOPPED AT 50 - MAX NOT FOUND!!!\r\n");
  EXPECT_NE(r.console.find("ITERATION STOPPED AT 50 - MAX NOT FOUND!!!"), std::string::npos);
}

// The same stop with the result below XMIN falls back silently to the table.
TEST_F(Search, StopBelowXminFallsBackSilently) {
  g_conc = [](float x) { return 1.0e6f - x; };
  const Result r = run(true, 1000.0f, 1000.0f);
  // Outward 10 m falls; then 1 m steps toward the source keep rising below
  // XMIN until the 50th evaluation.
  EXPECT_EQ(g_xs.size(), 12u + 50u);
  EXPECT_EQ(r.xmaxi, 1000.0f);
  EXPECT_EQ(r.cmaxi, 1.0e6f - 1000.0f);
  EXPECT_EQ(r.rkst, 3);
  EXPECT_EQ(r.report, "");
}

// Two consecutive falls: the result is the evaluation before the second fall,
// with that evaluation's own class, not the class the first fall wrote into
// the record.
TEST_F(Search, TwoFallsKeepTheirOwnClass) {
  g_conc = [](float x) {
    if (x == 400.0f) return 500.0f;
    if (x == 440.0f) return 1000.0f;  // best coarse point (factor 1.10)
    if (x == 430.0f) return 900.0f;   // first walking step: fall
    if (x == 431.0f) return 800.0f;   // back 1 m: fall again
    return 0.0f;
  };
  g_class = [](float x) { return x == 440.0f ? 3 : x == 430.0f ? 1 : 6; };
  const Result r = run(false, 400.0f, 100.0f);
  EXPECT_EQ(walk(25), (std::vector<float>{430, 431}));
  EXPECT_EQ(r.xmaxi, 430.0f);
  EXPECT_EQ(r.cmaxi, 900.0f);
  EXPECT_EQ(r.rkst, 1);
  EXPECT_FLOAT_EQ(tv::SRCHST.DELX, -0.1f);
}

// Class skipping state: KSKIP1 is cleared before the first walking evaluation
// only; DELX is -1 for the first coarse point and 0 for the others.
TEST_F(Search, KskipClearedBeforeFirstWalkStep) {
  g_conc = [](float x) { return 1000.0f - std::fabs(x - 437.0f); };
  g_class = [](float) { return 5; };
  run(false, 400.0f, 100.0f);
  EXPECT_EQ(g_kskip_seen[0], 0);   // table pass cleared it before
  EXPECT_EQ(g_kskip_seen[1], 5);   // previous coarse evaluation's class
  EXPECT_EQ(g_kskip_seen[25], 0);  // first walking evaluation
  EXPECT_EQ(g_kskip_seen[26], 5);
  EXPECT_EQ(g_delx_seen[0], -1.0f);
  EXPECT_EQ(g_delx_seen[1], 0.0f);
  EXPECT_EQ(g_delx_seen[24], 0.0f);
  EXPECT_EQ(g_delx_seen[25], -10.0f);  // walking toward the source
  EXPECT_EQ(g_delx_seen[26], 1.0f);    // reversed outward
}

}  // namespace

namespace {

// With the real physics (the reference stack of the physics tests in class D
// at 5 m/s), the search lands on the distance that a scan of every metre
// finds, the concentration there being the largest of the scan.
TEST(SearchWithPhysics, AgreesWithAScanOfEveryMetre) {
  tv::test::reference_stack();
  tv::RUNSW.POINT = true;
  tv::SRCPAR.Q = 1.0f;
  tv::METPAR.HANE = 10.0f;
  tv::METPAR.NSTAB = 1;
  tv::ARRAYS.KST[1] = 4;
  tv::RUNSW.ONESTB = tv::RUNSW.ONEWS = true;
  tv::METPAR.UINP = 5.0f;

  float best_x = 0, best_c = -1;
  for (int x = 1000; x <= 6000; ++x) {
    tv::RECEPT.X = static_cast<float>(x);
    tv::MAXMET();
    if (tv::MAXREC.RECCON.RCONC > best_c) {
      best_c = tv::MAXREC.RECCON.RCONC;
      best_x = static_cast<float>(x);
    }
  }
  // The table's maximum as the automated rows up to 2000 m leave it.
  tv::RECEPT.X = 2000.0f;
  tv::MAXMET();
  tv::MAXREC.TABCON = tv::MAXREC.RECCON;
  float xmaxc = 2000.0f, xmin = 100.0f, cmaxi = 0, xmaxi = 0;
  tv::XMXCON(xmaxc, cmaxi, xmaxi, xmin);
  EXPECT_EQ(xmaxi, best_x);
  EXPECT_EQ(cmaxi, best_c);
}

}  // namespace

namespace {

// The 1 m floor of XMXCON. A table maximum at 1 m (XMIN 1 m) with a profile
// falling with distance: the 19 coarse points below 1 m are evaluated at 1 m,
// none beats the table, the walk starts outward (the start is XMIN) with +10 m,
// falls at 11 m, turns back by 1 m and rises all the way to 1 m, where it ends
// with the step still in use. Then a start at 2.25 m (coarse factor -0.55 of a
// table maximum at 5 m; 1.9999999 m of factor -0.60 lies below XMIN = 2 m):
// the first step toward the source, -10 m, is raised to 1 m, rises there and
// ends the walk below XMIN, so the table's maximum is the result.
TEST_F(Search, PointWalkTowardTheSourceEndsAtOneMetre) {
  g_conc = [](float x) { return 1000.0f - x; };
  Result r = run(false, 1.0f, 1.0f);
  ASSERT_EQ(g_xs.size(), 25u + 11u);
  for (size_t k = 0; k < 19; ++k) EXPECT_EQ(g_xs[k], 1.0f) << "coarse point " << k;
  EXPECT_EQ(walk(25), cat({{11}, seq(10, 1, -1)}));
  EXPECT_EQ(r.cmaxi, 999.0f);
  EXPECT_EQ(r.xmaxi, 1.0f);
  EXPECT_EQ(tv::SRCHST.DELX, -1.0f);

  SetUp();
  g_conc = [](float x) { return 1000.0f - x; };
  r = run(false, 5.0f, 2.0f);
  EXPECT_EQ(g_xs[0], 1.0f);  // 0.25 m raised to 1 m, evaluated, below XMIN
  EXPECT_EQ(walk(25), std::vector<float>{1.0f});
  EXPECT_EQ(r.cmaxi, 995.0f);
  EXPECT_EQ(r.xmaxi, 5.0f);
  EXPECT_EQ(r.rkst, 3);
  EXPECT_EQ(tv::SRCHST.DELX, -10.0f);
}

}  // namespace
