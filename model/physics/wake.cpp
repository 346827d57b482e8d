/*
 * Decides whether a point source's plume is caught in a building's wake, then works out its rise,
 * height and spreads. WAKTST sets the wake flags, the building length LB and the shape class that
 * the other routines read. PLMHGT then turns the rise into plume heights, going through WAKRIS and
 * its two cubics in the Schulman-Scire case and through the ordinary rise routines otherwise.
 * PTSIGM comes last, because WAKRIS uses SY and SZ as scratch and the buoyancy spread under a wake
 * needs the DHX left by PLMHGT. Everything passes through the shared records, which WAKTST expects
 * to hold US, FM and XFRM already.
 */
#include "physics/wake.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "physics/plume_rise.h"
#include "physics/sigmas.h"
#include "state.h"

namespace tv {

namespace {

const double kThird = 0.333333f;

bool unstable_or_neutral() { return STBCLS.UNSTAB || STBCLS.NEUTRL; }

// Starts the wake cubic from the cube root of its constant term; a term at or
// above -1.0E-5 (no buoyancy, a very weak jet) is replaced by -1.0E-5 so the
// cubic keeps a small positive root.
void solve_wake_cubic(float A, float B, float& constant, float& root) {
  float z0;
  if (constant < -1.0e-5f) {
    z0 = r32(std::pow(std::fabs(double(constant)), kThird));
  } else {
    // The floored constant is written back through the reference, so CBUOY or CMOM changes too.
    // With A and B not negative, a negative constant gives the cubic exactly one positive root.
    constant = -1.0e-5f;
    z0 = 0.01f;
  }
  CUBIC(A, B, constant, z0, 1.0e-4f, root);
}

}  // namespace

// The result says whether the stack height is within the wake's reach, not whether a wake applies:
// it stays true when the plume height test below clears WAKE. H2HB is kept in that case too.
bool WAKTST() {
  auto& w = PHYSW;
  const auto& s = STKPAR;
  bool tested = false;  // the stack is within the wake's reach of the building
  if (s.HBC == 0.0f || s.HWC == 0.0f) {
    w.WAKE = w.WAKESS = false;
  } else {
    const double l = std::min(s.HBC, s.HWC);
    // With HBC = 20 and HWC = 30, l is 20: a stack above 50 m has no wake, one up to 30 m gets
    // WAKESS, and one between them gets WAKE alone.
    if (s.HS > s.HBC + 1.5 * l) {
      w.WAKE = w.WAKESS = false;
    } else if (s.HS <= s.HBC + 0.5 * l) {
      w.WAKE = w.WAKESS = true;
      tested = true;
    } else {
      w.WAKE = true;
      w.WAKESS = false;
      tested = true;
    }
    if (tested) {
      MOMRIS(sat32(2.0 * s.HBC));
      PLMPAR.H2HB = r32(double(s.HS) + PLMPAR.DHMOM);
      const double h2hb = PLMPAR.H2HB;
      if (w.WAKESS) {
        // Same building: the plume two building heights downwind may reach 60 m under WAKESS, 50 m
        // otherwise. The negated comparison also drops the wake for a NaN height.
        if (!(h2hb <= s.HBC + 2.0 * l)) w.WAKE = w.WAKESS = false;
      } else {
        if (!(h2hb <= s.HBC + 1.5 * l)) w.WAKE = false;
      }
    }
  }
  if (!tested) PLMPAR.H2HB = 0.0f;
  if (!w.WAKE) {
    DSPSTA.LB = 0.0f;
    return tested;
  }
  DSPSTA.LB = std::min(s.HBC, s.HWC);
  w.TALL = s.HWC < s.HBC;
  w.SQUAT = !w.TALL && s.HWC <= 5.0 * s.HBC;
  w.SSQUAT = !w.TALL && !w.SQUAT;
  return tested;
}

void WAKRIS(float XD) {
  auto& d = DSPSTA;
  d.X3LB = sat32(3.0 * d.LB);
  if (1.2f * double(STKPAR.HBC) >= PLMPAR.H2HB) {
    WKSIGY(d.X3LB);
    WKSIGZ(d.X3LB);
    // The line source length is never negative; a wake deeper than wide counts as a round source.
    d.WLAT = d.SY >= d.SZ ? sat32(2.506628f * (double(d.SY) - d.SZ)) : 0.0f;
  } else {
    d.WLAT = 0.0f;
    WKSIGZ(d.X3LB);
  }
  d.R0WK = sat32(1.414214f * double(d.SZ));
  const double wlat = d.WLAT, r0 = d.R0WK;
  // Entrainment coefficient 0.6; 1.8849559 = 0.6 pi and 1.1309736 = 0.36 pi.
  const float A = sat32(3.0 * wlat / 1.8849559f + 3.0 * r0 / 0.6f);
  const float B = sat32(6.0 * r0 * wlat / 1.1309736f + 3.0 * r0 * r0 / 0.36f);
  WKBCON(XD);
  WKMCON(XD);
  solve_wake_cubic(A, B, d.CBUOY, PLMPAR.ZWKB);
  solve_wake_cubic(A, B, d.CMOM, PLMPAR.ZWKM);
  PLMPAR.DHX = std::max(PLMPAR.ZWKB, PLMPAR.ZWKM);
}

void WKBCON(float XD) {
  const auto& p = PLMPAR;
  const double fb = p.FB, us = DSPSTA.US, xb = std::min(XD, p.XFRB);
  if (unstable_or_neutral()) {
    DSPSTA.CBUOY = r32(-(3.0 * fb * xb * xb / (0.72f * us * us * us)));
  } else if (STBCLS.STABLE) {
    const float calm = r32(6.0 * fb / (us * METPAR.SPAR * 0.36f));
    const float rise = r32(3.0 * fb * xb * xb / (0.72f * us * us * us));
    DSPSTA.CBUOY = -std::min(calm, rise);
  }
}

void WKMCON(float XD) {
  const auto& p = PLMPAR;
  const double us = DSPSTA.US, vs = STKPAR.VS, fm = p.FM, sqrts = METPAR.SQRTS;
  const double bj = r32(0.333333f + us / vs);
  const double xmc = std::min(XD, p.XFRM);
  if (unstable_or_neutral()) {
    DSPSTA.CMOM = r32(-(3.0 * fm * xmc / (us * us * bj * bj)));
  } else if (STBCLS.STABLE) {
    // XFRM stops the distance where the sine's argument reaches a quarter turn, so the momentum
    // term holds its peak beyond it instead of falling again.
    const float t1 = r32(3.0 * fm * std::sin(sqrts * xmc / us) / (us * sqrts * bj * bj));
    const float xn = neutral_momentum_distance();
    const float t2 = r32(3.0 * fm * std::min(XD, xn) / (us * us * bj * bj));
    DSPSTA.CMOM = -std::min(t1, t2);
  }
}

void WKSIGY(float XD) {
  auto& d = DSPSTA;
  const auto& w = PHYSW;
  const double lb = d.LB, hbc = STKPAR.HBC, hwc = STKPAR.HWC;
  if (!w.TALL && !w.SQUAT && !w.SSQUAT) return;
  if (XD < 10.0 * lb) {
    HSIGMA(XD);
    const float floor = w.SQUAT ? sat32(0.35f * hwc + 0.067f * (XD - 3.0 * hbc))
                                : sat32(0.35f * lb + 0.067f * (XD - 3.0 * lb));
    d.SY = std::max(d.SY, floor);
    return;
  }
  // Far wake: a virtual source of the wake's initial lateral size.
  STKPAR.SYINIT = w.SQUAT ? sat32(0.35f * hwc + 0.5 * hbc) : sat32(0.85f * lb);
  VIRTDY();
  // XD is measured from the building, so at XD = 10 LB the sum equals the virtual distance and SY
  // starts from SYINIT. The floor at 0 keeps the effective distance from dropping below XD.
  PLMPAR.XVOFY = std::max(0.0f, sat32(PLMPAR.XVOFY - 10.0 * lb));
  HSIGMA(sat32(XD + double(PLMPAR.XVOFY)));
}

void WKSIGZ(float XD) {
  auto& d = DSPSTA;
  const double lb = d.LB;
  WKFACT();
  STKPAR.SZINIT = sat32(lb * d.SZDCY * 1.2f);
  // The offset makes virtual distance plus offset equal the distance at which the far wake
  // evaluates sigma-z, so the rural coefficients come from the matching row.
  VIRTDZ(sat32(XD - 10.0 * lb));
  PLMPAR.XVOFZ = std::max(0.0f, sat32(PLMPAR.XVOFZ - 10.0 * lb));
  if (XD < 10.0 * lb) {
    VSIGMA(XD);
    const float floor = sat32(d.SZDCY * (0.7f * lb + 0.067f * (XD - 3.0 * lb)));
    d.SZ = std::max(d.SZ, floor);
  } else {
    VSIGMA(sat32(XD + double(PLMPAR.XVOFZ)));
  }
}

void WKFACT() {
  const double hbc = STKPAR.HBC, h2hb = PLMPAR.H2HB, lb = DSPSTA.LB;
  if (PHYSW.WAKESS && PLMPAR.H2HB > STKPAR.HBC) {
    // Falls linearly from 1 at H2HB = HBC to 0 at HBC + 2 LB: with HBC = LB = 20 and H2HB = 40 it
    // is 0.5.
    DSPSTA.SZDCY = h2hb <= hbc + 2.0 * lb ? r32((hbc - h2hb) / (2.0 * lb) + 1.0) : 0.0f;
  } else {
    DSPSTA.SZDCY = 1.0f;
  }
}

void PLMHGT() {
  auto& p = PLMPAR;
  const auto& s = STKPAR;
  const float x = RECEPT.X;
  if (PHYSW.WAKE && PHYSW.WAKESS) {
    // Schulman-Scire: the wake-affected rise, no stack-tip downwash.
    if (OPTSW.RECOMP) {
      // RECOMP is used up here, so the final rise is computed once and reused for later receptors
      // until the flag is set again.
      OPTSW.RECOMP = false;
      WAKRIS(p.XFR);
      // Must be saved before the call below, which overwrites DHX with the rise at the receptor.
      p.DHFIN = p.DHX;
    }
    if (x < p.XFR) {
      WAKRIS(x);
    } else {
      p.DHX = p.DHFIN;
    }
    p.HEFF = sat32(double(s.HS) + p.DHX);
  } else {
    if (OPTSW.RECOMP) {
      OPTSW.RECOMP = false;
      FINRIS();
      p.HTIP = TIPHGT(DSPSTA.US, s.VS, s.HS, s.DS);
    }
    if (PHYSW.WAKE || OPTSW.TRNMOD) {
      // Huber-Snyder wake or transitional mode: the rise grows to XFR.
      if (x < p.XFR) {
        TRNRIS(x);
      } else {
        p.DHX = p.DHFIN;
      }
      p.HEFF = sat32(double(p.HTIP) + p.DHX);
    } else {
      p.HEFF = sat32(double(p.HTIP) + p.DHFIN);
    }
  }
  if (OPTSW.FLAT) {
    p.HPLUM = p.HEFF;
  } else if (OPTSW.ELEV) {
    // HPLUM keeps the height before the terrain is subtracted; PTCONC compares it with the mixing
    // height.
    p.HPLUM = p.HEFF;
    p.HEFF = sat32(double(p.HEFF) - p.ZT);
  }
  p.HEFF = std::max(0.0f, p.HEFF);
}

namespace {

// Sigma-y and sigma-z without wake depend on the distance, the class and the
// rural or urban setting alone: every wind speed of a class at one distance
// takes those of the first.
struct PlainSigmas {
  bool valid = false;
  uint32_t x = 0;
  int32_t k = 0;
  bool rural = false;
  float SY = 0, SZ = 0;
};
PlainSigmas plain_sigmas;

void plain_spreads(float x) {
  PlainSigmas& m = plain_sigmas;
  // With both or neither setting on, the rural flag alone would not identify the result, so the
  // stored spreads are bypassed.
  const bool one_setting = OPTSW.RURAL != OPTSW.URBAN;
  if (one_setting && m.valid && m.x == std::bit_cast<uint32_t>(x) && m.k == METPAR.KSTAB &&
      m.rural == OPTSW.RURAL) {
    DSPSTA.SY = m.SY;
    DSPSTA.SZ = m.SZ;
    return;
  }
  HSIGMA(x);
  VSIGMA(x);
  if (!one_setting) return;
  // Stored before BIDSIG and the 5000 m cap alter SY and SZ, since those steps depend on more than
  // the key.
  m = {true, std::bit_cast<uint32_t>(x), METPAR.KSTAB, OPTSW.RURAL, DSPSTA.SY, DSPSTA.SZ};
}

}  // namespace

void PTSIGM() {
  auto& p = PLMPAR;
  const float x = RECEPT.X;
  if (!PHYSW.WAKE) {
    plain_spreads(x);
    BIDSIG();
    p.XVOFY = p.XVOFZ = 0.0f;
  } else {
    // The same height test as in WAKRIS: a plume above 1.2 HBC gets the wake's vertical spread but
    // the ordinary lateral one.
    if (1.2f * double(STKPAR.HBC) >= p.H2HB) {
      WKSIGY(x);
    } else {
      HSIGMA(x);
      p.XVOFY = 0.0f;
    }
    WKSIGZ(x);
    if (!PHYSW.WAKESS) {
      BIDSIG();
    } else {
      p.SGBID = 0.0f;
    }
  }
  if (DSPSTA.SZ > 5000.0f) DSPSTA.SZ = 5000.0f;
}

}  // namespace tv
