#include "physics/plume_rise.h"

#include <algorithm>
#include <cmath>

#include "state.h"

namespace tv {

namespace {

// A cube root is this power, never 1/3: the printed digits depend on it.
const double kThird = 0.333333f;

bool unstable_or_neutral() { return STBCLS.UNSTAB || STBCLS.NEUTRL; }

}  // namespace

void STKWND() {
  const double uref = METPAR.UREF, zref = METPAR.ZREF, pexp = DSPSTA.PEXP;
  if (STKPAR.HS >= 10.0f) {
    DSPSTA.US = r32(uref * std::pow(STKPAR.HS / zref, pexp));
  } else if (METPAR.ZREF > 10.0f) {
    DSPSTA.US = r32(uref * std::pow(10.0 / zref, pexp));
  } else {
    // A short stack with an anemometer at or below 10 m takes its speed unchanged.
    DSPSTA.US = METPAR.UREF;
  }
  if (DSPSTA.US < 1.0f) DSPSTA.US = 1.0f;
}

float neutral_momentum_distance() {
  const double ds = STKPAR.DS, vs = STKPAR.VS, us = DSPSTA.US;
  const double sum = vs + 3.0 * us;
  return sat32(ds * sum * sum * 4.0 / (vs * us));
}

void RISDST() {
  auto& p = PLMPAR;
  const double us = DSPSTA.US, sqrts = METPAR.SQRTS, fb = p.FB;
  if (unstable_or_neutral()) {
    const float xm0 = neutral_momentum_distance();
    if (p.FB >= 55.0f) {
      p.XFRB = r32(119.0 * std::pow(fb, double(0.4f)));
    } else if (p.FB > 0.0f) {
      p.XFRB = r32(49.0 * std::pow(fb, 0.625));
    } else {
      p.XFRB = xm0;
    }
    p.XFRM = xm0;
  } else if (STBCLS.STABLE) {
    p.XFRB = r32(2.0715f * us / sqrts);
    p.XFRM = r32(1.5707965f * us / sqrts);
  } else {
    return;
  }
  p.XFR = std::max(p.XFRB, p.XFRM);
}

void FINRIS() {
  auto& p = PLMPAR;
  const double ts = STKPAR.TS, ta = METPAR.TA, ds = STKPAR.DS, vs = STKPAR.VS;
  const double us = DSPSTA.US, fb = p.FB, fm = p.FM;
  const double spar = METPAR.SPAR, sqrts = METPAR.SQRTS;
  p.DELT = r32(ts - ta);
  if (unstable_or_neutral()) {
    float dtc;
    if (p.FB >= 55.0f) {
      dtc = sat32(0.00575f * ts * std::pow(vs * vs / ds, kThird));
    } else {
      dtc = sat32(0.0297f * ts * std::pow(vs / (ds * ds), kThird));
    }
    // A difference exactly at the crossover counts as buoyant.
    PHYSW.BUOYNT = p.DELT >= dtc;
    if (PHYSW.BUOYNT) {
      if (p.FB >= 55.0f) {
        p.DHFIN = sat32(38.71f * std::pow(fb, double(0.6f)) / us);
      } else {
        p.DHFIN = sat32(21.425f * std::pow(fb, 0.75) / us);
      }
    } else {
      p.DHFIN = sat32(3.0 * ds * vs / us);
    }
  } else if (STBCLS.STABLE) {
    const float dtc = sat32(0.019582f * vs * ta * sqrts);
    PHYSW.BUOYNT = p.DELT >= dtc;
    if (PHYSW.BUOYNT) {
      p.DHFIN = sat32(2.6f * std::pow(fb / (us * spar), kThird));
      // Near calm the stable buoyant rise is limited by the calm-wind form.
      const float calm = sat32(4.0 * std::pow(fb, 0.25) / std::pow(spar, 0.375));
      if (p.DHFIN > calm) p.DHFIN = calm;
    } else {
      p.DHFIN = sat32(1.5 * std::pow(fm / (us * sqrts), kThird));
      const float jet = sat32(3.0 * ds * vs / us);
      if (p.DHFIN > jet) p.DHFIN = jet;
    }
  }
}

float TIPHGT(float U, float V, float H, float D) {
  float h = H;
  if (1.5 * U > V) h = sat32(H - 2.0 * D * (1.5 - double(V) / U));
  if (h < 0.0f) h = 0.0f;
  return h;
}

void MOMRIS(float XD) {
  auto& p = PLMPAR;
  const double us = DSPSTA.US, vs = STKPAR.VS, ds = STKPAR.DS, fm = p.FM;
  const double sqrts = METPAR.SQRTS;
  const double bj = sat32(0.333333f + us / vs);  // jet entrainment coefficient
  const double xmc = std::min(XD, p.XFRM);
  if (unstable_or_neutral()) {
    p.DHMOM = sat32(std::pow(3.0 * fm * xmc / (us * us * bj * bj), kThird));
  } else if (STBCLS.STABLE) {
    p.DHMOM = sat32(
        std::max(3.0 * fm * std::sin(sqrts * xmc / us) / (us * sqrts * bj * bj), double(1.0e-10f)));
    p.DHMOM = sat32(std::pow(double(p.DHMOM), kThird));
  }
  // The momentum rise never exceeds three jet diameters scaled by VS / US.
  p.DHMOM = std::min(p.DHMOM, sat32(3.0 * ds * vs / us));
}

void TRNRIS(float XD) {
  auto& p = PLMPAR;
  const double xbc = std::max(std::min(XD, p.XFRB), 1.0f);
  // The floor stays in the shared state for everything that reads FB later.
  if (p.FB < 1.0e-10f) p.FB = 1.0e-10f;
  p.DHBUOY = sat32(1.6f * std::pow(double(p.FB) * xbc * xbc, kThird) / DSPSTA.US);
  MOMRIS(XD);
  p.DHX = std::max(p.DHBUOY, p.DHMOM);
  p.DHX = std::min(p.DHX, p.DHFIN);
}

void RELHGT() {
  auto& p = PLMPAR;
  if (OPTSW.FLAT) p.ZT = 0.0f;
  p.HEFF = r32(double(STKPAR.HS) - p.ZT);
  p.HPLUM = STKPAR.HS;
}

}  // namespace tv
