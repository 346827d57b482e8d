// What the distance tables hand on from one evaluation to the next: the search
// step DELX (never reset by a table), the class of the last maximum KSKIP1
// (cleared at the start of every automated pass) and the switch DISC of the
// discrete table. A synthetic profile stands in for the meteorology loop and
// records what each evaluation found.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/distances.h"
#include "drivers/maxmet.h"
#include "drivers/search.h"
#include "io/io.h"
#include "state.h"
#include "synthetic_profile.h"

namespace {

struct Seen {
  float x, delx;
  int32_t kskip1;
  bool disc;
};
std::vector<Seen> g_seen;

// One peak at 263 m; every evaluation reports class 4.
void peak_at_263() {
  const float x = tv::RECEPT.X;
  g_seen.push_back({x, tv::SRCHST.DELX, tv::SRCHST.KSKIP1, tv::RUNSW.DISC});
  tv::ResultRecord r{};
  r.RCONC = 1000.0f - std::fabs(x - 263.0f);
  r.RKST = 4;
  r.RIDW = 1;
  tv::MAXREC.RECCON = r;
  tv::SRCHST.KSKIP1 = r.RKST;
}

class CarriedState : public tv::test::SyntheticProfile {
 protected:
  void SetUp() override {
    start(peak_at_263);
    g_seen.clear();
    tv::RUNSW.VOLUME = true;
    tv::OPTSW.ELEV = true;
  }
  // The evaluations at the given distances, in order (rows are the only
  // evaluations at exactly these distances here).
  std::vector<Seen> at(const std::vector<float>& xs) const {
    std::vector<Seen> v;
    size_t k = 0;
    for (const Seen& s : g_seen)
      if (k < xs.size() && s.x == xs[k]) {
        v.push_back(s);
        ++k;
      }
    return v;
  }
};

// Pass 1 (100-200 m): its search walks up to the peak with 1 m steps outward
// and falls at 264 m, so it leaves DELX = -0.1. Pass 2 (290-400 m): the rows
// start with KSKIP1 cleared and find DELX = -0.1 (so an area or volume source
// evaluates all classes there); its search starts at XMIN, goes out 10 m,
// falls, and walks back toward the source with 1 m steps, falling at 262 m:
// DELX = +0.1. The discrete table then runs with DISC set and that step.
TEST_F(CarriedState, SearchStepAndClassReachTheNextTable) {
  in_.str("0\n100 200\nY\n0\n290 400\nN\n0\n500\n0\nN\n");
  tv::io::set_streams(&in_, &console_);
  int32_t NTER = 0;
  float CMAXST = 0, XMAXST = 0, TMAXST = 0;
  tv::AUTDST(NTER, CMAXST, XMAXST, TMAXST);
  tv::RUNSW.DISC = true;
  tv::DSCDST(NTER, CMAXST, XMAXST, TMAXST);

  const std::vector<Seen> pass1 = at({100, 200});
  ASSERT_EQ(pass1.size(), 2u);
  EXPECT_EQ(pass1[0].delx, 0.0f);  // start-up value
  EXPECT_EQ(pass1[0].kskip1, 0);
  EXPECT_EQ(pass1[1].kskip1, 4);  // the class of the 100 m row

  // The first evaluation after pass 1 lies at 290 m: pass 2's first row.
  size_t first2 = 0;
  while (first2 < g_seen.size() && g_seen[first2].x != 290.0f) ++first2;
  ASSERT_LT(first2, g_seen.size());
  ASSERT_GT(first2, 0u);
  EXPECT_EQ(g_seen[first2 - 1].x, 264.0f);  // pass 1's walk ended by the fall at 264 m
  EXPECT_FLOAT_EQ(g_seen[first2].delx, -0.1f);
  EXPECT_EQ(g_seen[first2].kskip1, 0);
  EXPECT_FALSE(g_seen[first2].disc);
  EXPECT_EQ(g_seen[first2 + 1].x, 300.0f);  // the next row
  EXPECT_FLOAT_EQ(g_seen[first2 + 1].delx, -0.1f);
  EXPECT_EQ(g_seen[first2 + 1].kskip1, 4);

  const Seen last = g_seen.back();
  EXPECT_EQ(last.x, 500.0f);  // the discrete row
  EXPECT_TRUE(last.disc);
  EXPECT_FLOAT_EQ(last.delx, 0.1f);
  EXPECT_EQ(g_seen[g_seen.size() - 2].x, 262.0f);  // pass 2's walk fell at 262 m
}

}  // namespace
