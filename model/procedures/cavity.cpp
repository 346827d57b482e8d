/*
 * Computes the regulatory cavity for both building orientations. For each, CAVREG derives the
 * cavity height, has CRITWS search for the wind speed that brings the neutral momentum plume down
 * to that height, and turns half that speed into a dilution wind and a concentration. The search
 * works through shared dispersion and stability state, which it overwrites and does not put back.
 * The branch routine then copies the two results into four slots, the layout the alternative
 * cavity model also fills.
 */
#include "procedures/cavity.h"

#include <algorithm>
#include <cmath>

#include "io/io.h"
#include "physics/plume_rise.h"
#include "procedures/common.h"
#include "state.h"

namespace tv {

namespace {

using io::CONSOLE;
using io::REPORT;

// Critical speed and plume height of the last CRITWS call that set them. A call
// that does not converge leaves them, so the case is computed from the previous
// case's values (zero before any call), never from undefined ones.
struct {
  float UC = 0.0f, HP = 0.0f;
} critical;

// Neutral plume height at the distance X2 for the stack-top wind U: lowered by
// stack-tip downwash, raised by momentum only.
float momentum_height(float U, float X2) {
  // The trial wind goes in through the shared US, which is left at this value afterwards.
  DSPSTA.US = U;
  RISDST();
  MOMRIS(X2);
  return r32(double(TIPHGT(DSPSTA.US, STKPAR.VS, STKPAR.HS, STKPAR.DS)) + PLMPAR.DHMOM);
}

[[noreturn]] void iteration_error(const char* text) {
  io::write_list(CONSOLE, {text});
  io::normal_stop();
}

void asterisks() { io::write_list(REPORT, {"****************************************"}); }

}  // namespace

// Relies on the plume sinking as the wind rises. The ends of the speed range are tried first: a
// plume already below HC at the lowest speed gives UMIN, one still above it at the highest gives
// UMAX with HP above HC. Otherwise the crossing is searched for.
void CRITWS(float HC, float X2, float& UCRIT, float& HP) {
  // Carries the limits of 1 and 20 m/s from ZREF to stack height. With ZREF = 10 and HS = 320 the
  // factor is 2, so the search runs from 2 to 40 m/s.
  const float F = r32(std::pow(double(std::max(10.0f, STKPAR.HS)) / METPAR.ZREF, double(0.2f)));
  const float UMIN = r32(1.0f * double(F));
  const float UMAX = r32(20.0f * double(F));
  STBCLS.NEUTRL = true;
  STBCLS.UNSTAB = false;
  STBCLS.STABLE = false;

  const float H1 = momentum_height(UMIN, X2);
  if (HC > H1) {
    UCRIT = UMIN;
    HP = H1;
    return;
  }
  const float H2 = momentum_height(UMAX, X2);
  if (HC < H2) {
    UCRIT = UMAX;
    HP = H2;
    return;
  }

  float UA = UMIN, HA = H1, U1 = UMAX, HB = H2;
  for (int round = 1; round <= 20; ++round) {
    const double step = std::fabs(double(U1) - UA) / 2.0;
    float UNEW;
    // Plume below HC at both speeds: go lower by half their gap; above at both: go higher;
    // otherwise take the middle. From 1 and 20 the first trial is 10.5. If the plume is below HC
    // there too, the next is 10.5 - 4.75 = 5.75; if not, 15.25.
    if (HC > HA && HC > HB) UNEW = r32(std::min(UA, U1) - step);
    else if (HC <= HA && HC <= HB) UNEW = r32(std::max(UA, U1) + step);
    else UNEW = r32((double(UA) + U1) / 2.0);
    // One trial outside the range is tolerated; two in a row stop the run.
    if (UNEW < UMIN && U1 < UMIN) iteration_error("ITERATION ERROR, UNEW AND U1 < UMIN");
    if (UNEW > UMAX && U1 > UMAX) iteration_error("ITERATION ERROR, UNEW AND U1 > UMAX");
    UA = U1;
    HA = HB;
    U1 = UNEW;
    HB = momentum_height(UNEW, X2);
    // Needs heights within 1 percent and speeds within 0.1 m/s. HP is then set to HC itself, so
    // CAVREG's test for a plume above the cavity does not trip on the remaining difference.
    if (std::fabs(double(HA) - HB) / ((double(HA) + HB) / 2.0) < 0.01f &&
        std::fabs(double(UA) - U1) < 0.1f) {
      UCRIT = r32((double(UA) + U1) / 2.0);
      HP = HC;
      return;
    }
  }
  io::write_list(CONSOLE, {"CONVERGENCE NOT OBTAINED FOR UCRIT"});
}

void CAVREG() {
  const float HBLD = SRCPAR.HB;
  float CONC[2], UC10[2], UC[2], UD[2], HC[2], LEN[2], ALONG[2];
  bool zeroed = false;
  for (int k = 0; k < 2; ++k) {
    const float L = k == 0 ? SRCPAR.BMIN : SRCPAR.BMAX;
    const float W = k == 0 ? SRCPAR.BMAX : SRCPAR.BMIN;
    ALONG[k] = L;
    // A short building has a cavity higher than its roof: L = HBLD = 10 gives 10 * (1 + 1.6 *
    // 0.2725), about 14.4 m.
    HC[k] = L > 5.0 * HBLD ? HBLD : sat32(HBLD * (1.0 + 1.6f * std::exp(-1.3f * double(L) / HBLD)));
    CRITWS(HC[k], sat32(2.0 * HBLD), critical.UC, critical.HP);
    UC[k] = critical.UC;
    UC10[k] = r32(UC[k] * std::pow(double(METPAR.ZREF) / std::max(10.0f, STKPAR.HS), double(0.2f)));
    // Half the critical speed, held between 1 and 10 m/s: 12 gives 6, 30 gives 10.
    UD[k] = std::max(1.0f, std::min(10.0f, r32(0.5 * UC[k])));
    if (HC[k] < critical.HP || UC10[k] > 20.0f) {
      // The plume clears the cavity even at 20 m/s.
      CONC[k] = 0.0f;
      // 99.99 fills the speed columns where no concentration was calculated.
      UC10[k] = UC[k] = UD[k] = 99.99f;
      zeroed = true;
    } else {
      CONC[k] = sat32(double(SRCPAR.Q) * 1.0E6f / (1.5 * W * UD[k] * HBLD));
    }
    const float R = r32(double(L) / HBLD);
    float A = 1.75f, B = 0.25f;
    // Short buildings take coefficients that depend on R. L = HBLD = 10 gives A = 1.7 and B =
    // 0.155, so W = 20 makes the cavity 34 / 1.31, about 26 m long.
    if (R < 2.0f) {
      const double root = std::pow(double(R), double(0.33333f));
      A = sat32(3.7f / root - 2.0);
      B = sat32(0.305f / root - 0.15f);
    }
    LEN[k] = sat32(double(A) * W / (1.0 + double(B) * W / HBLD));
    ARRAYS.CAVCON[k + 1] = CONC[k];
    ARRAYS.CAVLEN[k + 1] = LEN[k];
  }

  both(
      "(/,1X,' *** CAVITY CALCULATION - 1 ***',6X,' *** CAVITY CALCULATION - 2 ***',/,"
      "'   CONC (UG/M**3)     = ',G12.4,4X,'CONC (UG/M**3)     = ',G12.4)",
      {CONC[0], CONC[1]});
  if (std::fabs(double(METPAR.HANE) - 10.0) < 0.1f)
    both("(3X,2('CRIT WS @10M (M/S) = ',F8.2,8X))", {UC10[0], UC10[1]});
  else both("(3X,2('CRIT WS @HANE(M/S) = ',F8.2,8X))", {UC10[0], UC10[1]});
  both("(3X,2('CRIT WS @ HS (M/S) = ',F8.2,8X))", {UC[0], UC[1]});
  both("(3X,2('DILUTION WS (M/S)  = ',F8.2,8X))", {UD[0], UD[1]});
  both("(3X,2('CAVITY HT (M)      = ',F8.2,8X))", {HC[0], HC[1]});
  both("(3X,2('CAVITY LENGTH (M)  = ',F8.2,8X))", {LEN[0], LEN[1]});
  both("(3X,2('ALONGWIND DIM (M)  = ',F8.2,8X))", {ALONG[0], ALONG[1]});
  if (zeroed)
    both("(/,1X,'CAVITY CONC NOT CALCULATED FOR CRIT WS > 20.0 M/S','.  CONC SET = 0.0')", {});
}

void regulatory_cavity() {
  io::write_list(REPORT);
  asterisks();
  io::write_list(REPORT, {"     *** REGULATORY (Default) ***  "});
  io::write_list(REPORT, {"    PERFORMING CAVITY CALCULATIONS "});
  io::write_list(REPORT, {"  WITH ORIGINAL TOLVAN CAVITY MODEL"});
  io::write_list(REPORT, {"          (KALMO, 1988) "});
  asterisks();
  io::write_list(REPORT);

  CAVREG();
  // Case 1 fills slots 1 and 2, case 2 slots 3 and 4.
  auto& C = ARRAYS.CAVCON;
  auto& L = ARRAYS.CAVLEN;
  // Case 2 must leave slot 2 before case 1 is copied over it. Slots holding a, b end as a, a, b,
  // b.
  C[3] = C[2];
  L[3] = L[2];
  C[2] = C[1];
  L[2] = L[1];
  C[4] = C[3];
  L[4] = L[3];

  io::write_list(REPORT);
  asterisks();
  io::write_list(REPORT, {"      END OF CAVITY CALCULATIONS "});
  asterisks();
  io::write_list(REPORT);
}

}  // namespace tv
