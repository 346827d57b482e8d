// Absurd but accepted stack and building answers through the procedures that
// form their own fluxes, heights and distances: every stored result stays
// finite, held at the largest 32-bit value where a formula goes beyond the
// range (the report prints it as asterisks; the checking build would stop at
// an infinity or a NaN). The set-ups are those of the procedures' own tests
// with one or two answers replaced.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "procedures/alternative_cavity.h"
#include "procedures/cavity.h"
#include "procedures/complex_terrain.h"
#include "procedures/fumigation.h"
#include "report_capture.h"

namespace tv {
namespace {

struct Stack {
  const char* what;
  float hs, ds, vs;
};

const Stack kStacks[] = {
    {"stack height 3E38", 3.0E38f, 2.0f, 15.0f},
    {"stack height 1E30", 1.0E30f, 2.0f, 15.0f},
    {"diameter 3E38", 50.0f, 3.0E38f, 15.0f},
    {"diameter 1E30", 50.0f, 1.0E30f, 15.0f},
    {"exit velocity 3E38", 50.0f, 2.0f, 3.0E38f},
    {"exit velocity 1E30", 50.0f, 2.0f, 1.0E30f},
    {"diameter and exit velocity 3E38", 50.0f, 3.0E38f, 3.0E38f},
    {"stack height, diameter and exit velocity 3E38", 3.0E38f, 3.0E38f, 3.0E38f},
};

class HugeProcedureAnswer : public test::Procedure {
 protected:
  // A rural point source of 10 g/s at 400 K into 293 K air, after the
  // dialogue's flux step (fluxes held in range as the dialogue holds them).
  void stack(const Stack& s) {
    OPTSW.RURAL = true;
    RUNSW.POINT = true;
    CHRVAR.TITLE = "HUGE ANSWER TEST";
    CHRVAR.URBOPT = "RURAL";
    METPAR.HANE = METPAR.ZREF = 10.0f;
    SRCPAR.Q = 10.0f;
    STKPAR.HS = s.hs;
    STKPAR.DS = s.ds;
    STKPAR.VS = s.vs;
    STKPAR.TS = 400.0f;
    METPAR.TA = 293.0f;
    const double vs = s.vs, ds = s.ds;
    PLMPAR.FB = sat32(9.80616f * vs * ds * ds * (400.0 - 293.0) / (4.0 * 400.0));
    PLMPAR.FM = sat32(293.0 * vs * vs * ds * ds / (4.0 * 400.0));
  }
  // The four cavity concentrations and lengths left by the regulatory cavity.
  static void expect_finite_cavities() {
    for (int k = 1; k <= 4; ++k) {
      EXPECT_TRUE(std::isfinite(ARRAYS.CAVCON[k])) << k << ": " << ARRAYS.CAVCON[k];
      EXPECT_TRUE(std::isfinite(ARRAYS.CAVLEN[k])) << k << ": " << ARRAYS.CAVLEN[k];
    }
  }
};

TEST_F(HugeProcedureAnswer, FumigationOfAHugeStackStaysFinite) {
  for (const Stack& s : kStacks) {
    SCOPED_TRACE(s.what);
    reset_state();
    stack(s);
    float c = -1, x = -1;
    FUMINV(c, x);
    EXPECT_TRUE(std::isfinite(c)) << c;
    EXPECT_TRUE(std::isfinite(x)) << x;
    for (const float shore : {0.0f, 500.0f, 3000.0f}) {
      STKPAR.XSHORE = shore;
      c = x = -1;
      FUMSHR(c, x);
      EXPECT_TRUE(std::isfinite(c)) << "shore " << shore << ": " << c;
      EXPECT_TRUE(std::isfinite(x)) << "shore " << shore << ": " << x;
    }
  }
}

// The complex-terrain procedure forms its own fluxes; with a stack of 3E38 m
// the distance to the fumigation maximum ran to infinity, and with a 3E38 m
// diameter or velocity the flux line and the final stable plume height.
TEST_F(HugeProcedureAnswer, ComplexTerrainOfAHugeStackStaysFinite) {
  for (const Stack& s : kStacks) {
    SCOPED_TRACE(s.what);
    reset_state();
    stack(s);
    SRCPAR.ZFLAG = 1.5f;
    SRCPAR.HB = 30.0f;
    SRCPAR.BMIN = 20.0f;
    SRCPAR.BMAX = 40.0f;
    SRCPAR.BDIAG = r32(std::sqrt(2000.0));
    answers("200 5000\n100 5000\n0 0\nN\n");
    CMPLXT();
    const float got[] = {
        PLMPAR.FB, PLMPAR.FM, PLMPAR.HEFF, PLMPAR.XFR, CTRES.CT24, MAXREC.TABCON.RCONC};
    for (const float v : got) EXPECT_TRUE(std::isfinite(v)) << v;
  }
}

struct Building {
  const char* what;
  float hb, bmin, bmax;
};

const Building kBuildings[] = {
    {"height 3E38", 3.0E38f, 20.0f, 40.0f},
    {"height 1E30", 1.0E30f, 20.0f, 40.0f},
    {"sides 3E38", 25.0f, 3.0E38f, 3.0E38f},
    {"height and sides 3E38", 3.0E38f, 3.0E38f, 3.0E38f},
};

TEST_F(HugeProcedureAnswer, RegulatoryCavityOfAHugeBuildingStaysFinite) {
  for (const Building& b : kBuildings) {
    for (const Stack& s : {Stack{"30 m stack", 30.0f, 2.0f, 5.0f}, kStacks[0], kStacks[2]}) {
      SCOPED_TRACE(std::string(b.what) + ", " + s.what);
      reset_state();
      stack(s);
      SRCPAR.HB = b.hb;
      SRCPAR.BMIN = b.bmin;
      SRCPAR.BMAX = b.bmax;
      regulatory_cavity();
      expect_finite_cavities();
    }
  }
}

// A building side so small against the height that their ratio rounds to 0
// in 32 bits: the cavity-length coefficients 3.7 / R^(1/3) - 2 and
// 0.305 / R^(1/3) - 0.15 are held at the limit instead of becoming infinite,
// which made the length infinity / infinity, a NaN.
// (The program computes no cavity for a side of 0; any positive side is taken.)
TEST_F(HugeProcedureAnswer, RegulatoryCavityOfAVanishingSideStaysFinite) {
  struct Case {
    const char* what;
    float height, side;
  };
  const Case cases[] = {{"10 m high, 1E-45 m across", 10.0f, 1.0E-45f},
      {"1E30 m high, 1E-16 m across", 1.0E30f, 1.0E-16f},
      {"3E38 m high, 1 m across", 3.0E38f, 1.0f}};
  for (const auto& [what, height, side] : cases) {
    SCOPED_TRACE(what);
    reset_state();
    stack({"30 m stack", 30.0f, 2.0f, 5.0f});
    SRCPAR.HB = height;
    SRCPAR.BMIN = side;
    SRCPAR.BMAX = 25.0f;
    regulatory_cavity();
    expect_finite_cavities();
  }
}

TEST_F(HugeProcedureAnswer, AlternativeCavityOfAHugeStackOrBuildingStaysFinite) {
  struct Case {
    const char* what;
    float hs, vs, ds, hb, w, xl;
  };
  const Case cases[] = {
      {"diameter 1E30", 30.0f, 10.0f, 1.0E30f, 25.0f, 40.0f, 20.0f},
      {"diameter 3E38", 30.0f, 10.0f, 3.0E38f, 25.0f, 40.0f, 20.0f},
      {"exit velocity 3E38", 30.0f, 3.0E38f, 1.0f, 25.0f, 40.0f, 20.0f},
      {"stack height 3E38", 3.0E38f, 10.0f, 1.0f, 25.0f, 40.0f, 20.0f},
      {"building 3E38 high and wide", 30.0f, 10.0f, 1.0f, 3.0E38f, 3.0E38f, 20.0f},
      {"building 3E38 long", 30.0f, 10.0f, 1.0f, 25.0f, 40.0f, 3.0E38f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float conc = -1, len = -1;
    CAVITY2(io::CONSOLE, io::REPORT, 5.0f, c.hs, c.vs, c.ds, 400.0f, 293.0f, 10.0f, c.hb, c.w, c.xl,
        true, conc, len);
    EXPECT_TRUE(std::isfinite(conc)) << conc;
    EXPECT_TRUE(std::isfinite(len)) << len;
  }
}

}  // namespace
}  // namespace tv
