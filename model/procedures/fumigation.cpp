/*
 * Asks for the two fumigation cases and works out the peak concentration and its distance for
 * each. Both start from stable_setup, which leaves the plume height in PLMPAR, then refine a
 * distance against the spreads found there. Results pass through shared records:
 * fumigation_concentration uses whatever SY and SZ DSPSTA holds, so spreads_at must run at the
 * final distance first.
 */
#include "procedures/fumigation.h"

#include <cmath>

#include "io/io.h"
#include "physics/plume_rise.h"
#include "physics/wake.h"
#include "procedures/common.h"
#include "state.h"

namespace tv {

namespace {

using io::CONSOLE;
using io::ECHO;
using io::REPORT;

// Worst-case stable meteorology and the final stable plume height HEFF.
void stable_setup() {
  stable_case(6, 0.035f);
  PLMPAR.ZT = 0.0f;
  OPTSW.TRNMOD = false;
  RISDST();
  PLMHGT();
}

void spreads_at(float X) {
  RECEPT.X = X;
  PTSIGM();
}

// Fumigation concentration with the spreads at the distance of the maximum.
float fumigation_concentration() {
  const double HEFF = PLMPAR.HEFF;
  // With HEFF 80, SY 50 and SZ 30 the two size terms are 50 + 10 = 60 and 80 + 60 = 140.
  return sat32(
      double(SRCPAR.Q) * 1.0E6f /
      (2.50663f * double(DSPSTA.US) * (DSPSTA.SY + HEFF / 8.0) * (HEFF + 2.0 * DSPSTA.SZ)));
}

}  // namespace

// The distance depends on SZ and SZ on the distance, so this iterates from 5000 m until a step is
// under 10 m. After 20 rounds the last estimate stands.
void FUMDST(float& XMAX) {
  const double HS = STKPAR.HS, HEFF = PLMPAR.HEFF;
  float X = 5000.0f, XNEW = X;
  for (int round = 1; round <= 20; ++round) {
    spreads_at(X);
    const double SZ2 = 2.0 * DSPSTA.SZ;
    // The whole product in double: 0.07555 * 2.5 rounded to 32 bits on its
    // own would shorten every distance.
    XNEW = sat32(double(0.07555f) * 2.5f * (HEFF - HS + SZ2) * (HS + HEFF + SZ2));
    if (std::fabs(double(XNEW) - X) < 10.0) {
      XMAX = XNEW;
      spreads_at(XMAX);
      return;
    }
    X = XNEW;
    if (X < 100.0f) {
      // Too close for fumigation: the concentration becomes 0 anyway.
      XMAX = 100.0f;
      // SY and SZ still belong to the previous distance here; FUMINV zeroes the concentration
      // below 2000 m, so they do not reach its result.
      return;
    }
  }
  XMAX = XNEW;
  spreads_at(XMAX);
}

void FUMINV(float& CONC, float& XMAX) {
  stable_setup();
  FUMDST(XMAX);
  CONC = fumigation_concentration();
  if (XMAX < 2000.0f) CONC = 0.0f;
  // Only the reported distance is capped; CONC already used the spreads at the uncapped one.
  if (XMAX >= 100000.0f) XMAX = 99999.99f;
  both(
      "(/,1X,' *** INVERSION BREAK-UP FUMIGATION CALC. ***',/,'   CONC (UG/M**3)   = ',G12.4,"
      "/,'   DIST TO MAX (M)  =',F9.2)",
      {CONC, XMAX});
  if (XMAX < 2000.0f) both("(/,1X,'DIST TO MAX IS < 2000. M.  CONC SET = 0.0')", {});
}

void FUMSHR(float& CONC, float& XMAX) {
  stable_setup();
  const float XSHORE = STKPAR.XSHORE;
  // Where a boundary layer of height 6 sqrt(distance from shore) reaches the
  // plume centre line.
  const double reach = double(PLMPAR.HEFF) / 6.0;
  // X0 counts from the stack. HEFF 120 gives reach 20, so 400 m from the shore: XSHORE 300 leaves
  // X0 = 100, while 400 or more ends in the notice with both results 0.
  const float X0 = sat32(reach * reach - XSHORE);
  if (X0 <= 0.0f) {
    CONC = XMAX = 0.0f;
    both(
        "(/,1X,'***',/,1X,' PLUME HEIGHT IS BELOW TIBL HEIGHT',/,1X,' FOR DISTANCE TO "
        "SHORELINE OF ',F8.2,' M.',/,1X,' NO SHORELINE FUMIGATION CALCULATION MADE.',/,1X,"
        "'***',/)",
        {XSHORE});
    return;
  }
  float X = X0, XNEW = X0;
  for (int round = 1; round <= 20; ++round) {
    spreads_at(X);
    const double top = (double(PLMPAR.HEFF) + 2.0 * DSPSTA.SZ) / 6.0;
    // Same relation for the plume top: HEFF 120, SZ 30 and XSHORE 300 give top 30 and 900 - 300 =
    // 600 m.
    XNEW = sat32(top * top - XSHORE);
    if (std::fabs(double(XNEW) - X) < 10.0) break;
    X = XNEW;
  }
  XMAX = XNEW;
  spreads_at(XMAX);
  CONC = fumigation_concentration();
  if (XMAX < 200.0f) CONC = 0.0f;
  both(
      "(/,1X,' *** SHORELINE FUMIGATION CALC. ***',/,'   CONC (UG/M**3)   = ',G12.4,/,"
      "'   DIST TO MAX (M)  = ',F8.2,/,'   DIST TO SHORE (M)= ',F8.2)",
      {CONC, XMAX, XSHORE});
  if (XMAX < 200.0f) both("(/,1X,'DIST TO MAX IS < 200. M.  CONC SET = 0.0')", {});
}

void fumigation() {
  if (!OPTSW.RURAL || STKPAR.HS < 10.0f || !(RUNSW.POINT || RUNSW.FLARE)) return;
  io::write_list(CONSOLE, {" "});
  const char inv = io::ask_yn([] {
    io::write_list(CONSOLE, {"DO YOU WISH TO MAKE A FUMIGATION CALCULATION?", " ENTER Y OR N:"});
  });
  CHRVAR.QUERY.assign(std::string(1, inv).c_str());
  // Declining here skips the shoreline question as well.
  if (inv == 'N' || inv == 'n') return;
  FUMINV(MAINST.CFUMI, MAINST.XFUMI);

  io::write_list(CONSOLE, {" "});
  const char shore = io::ask_yn([] {
    io::write_list(
        CONSOLE, {"CONSIDER SHORELINE FUMIGATION (<=3000M FROM", " SHORE)?  ENTER Y OR N:"});
  });
  CHRVAR.QUERY2.assign(std::string(1, shore).c_str());
  if (shore == 'N' || shore == 'n') return;
  io::ask_numbers([] { io::write_list(CONSOLE, {"ENTER SHORTEST DISTANCE TO SHORELINE (M):"}); },
      {STKPAR.XSHORE});
  io::write_list(ECHO, {STKPAR.XSHORE});
  FUMSHR(MAINST.CSHORE, MAINST.XSHMAX);
}

}  // namespace tv
