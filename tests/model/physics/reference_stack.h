// The reference stack (50 m, 2 m, 15 m/s, 400 K in 293 K air), whose rise,
// spreads and concentration the physics tests hold against figures worked out
// by hand, and the meteorological set-ups the meteorology loop makes for it.
#pragma once

#include <cmath>

#include "physics/kernel.h"
#include "physics/plume_rise.h"
#include "physics/wake.h"
#include "state.h"

namespace tv::test {

// Buoyancy and momentum fluxes as the point-source dialogue computes them.
inline void set_fluxes() {
  const double vs = STKPAR.VS, ds = STKPAR.DS, ts = STKPAR.TS, ta = METPAR.TA;
  PLMPAR.FB = r32(9.80616f * vs * ds * ds * (ts - ta) / (4.0 * ts));
  PLMPAR.FM = r32(ta * vs * vs * ds * ds / (4.0 * ts));
}

// Class, group switches and stability parameter of a class, as the loop sets
// them (the potential temperature gradient is 0.02 K/m for E, 0.035 for F).
inline void set_class(int kstab) {
  METPAR.KSTAB = kstab;
  STBCLS = {};
  STBCLS.UNSTAB = kstab <= 3;
  STBCLS.NEUTRL = kstab == 4;
  STBCLS.STABLE = kstab >= 5;
  METPAR.SPAR = METPAR.SQRTS = 1.0e-10f;
  const float dthdz = kstab == 5 ? 0.02f : kstab == 6 ? 0.035f : 0.0f;
  if (dthdz > 0.0f) {
    METPAR.SPAR = r32(9.80616f * double(dthdz) / METPAR.TA);
    METPAR.SQRTS = r32(std::sqrt(double(METPAR.SPAR)));
  }
}

// Fresh state on flat terrain, rural or urban, transitional rise or not, air
// at ta (K), and the class as the loop sets it.
inline void flat_setting(bool rural, int kstab, bool trnmod, float ta) {
  reset_state();
  OPTSW.RURAL = rural;
  OPTSW.URBAN = !rural;
  OPTSW.FLAT = true;
  OPTSW.TRNMOD = trnmod;
  METPAR.TA = ta;
  set_class(kstab);
}

// 50 m high (or hs), 2 m wide, 15 m/s at 400 K into air at 293 K; rural,
// flat terrain, anemometer at 10 m.
inline void reference_stack(float hs = 50.0f) {
  reset_state();
  OPTSW.RURAL = true;
  OPTSW.FLAT = true;
  STKPAR.HS = hs;
  STKPAR.DS = 2.0f;
  STKPAR.VS = 15.0f;
  STKPAR.TS = 400.0f;
  METPAR.TA = 293.0f;
  set_fluxes();
  METPAR.ZREF = 10.0f;
}

// Class D at 5 m/s (profile exponent 0.15).
inline void neutral_class_d() {
  set_class(4);
  DSPSTA.PEXP = 0.15f;
  METPAR.UREF = 5.0f;
}

// Class F at 2 m/s (profile exponent 0.55).
inline void stable_class_f() {
  set_class(6);
  DSPSTA.PEXP = 0.55f;
  METPAR.UREF = 2.0f;
}

// The reference stack in class D with a building, through the loop's calls up
// to the wake test, ready for the plume height driver.
inline void class_d_case(float hs, float hbc, float hwc) {
  reference_stack(hs);
  neutral_class_d();
  STKWND();
  RISDST();
  STKPAR.HBC = hbc;
  STKPAR.HWC = hwc;
  WAKTST();
  OPTSW.RECOMP = true;
}

// One point-source case through the meteorology loop's calls, from the
// stack-top wind to the concentration (emission factor of 1 g/s).
inline void point_chain() {
  DSPSTA.QFAC = 1.0e6f;
  STKWND();
  RISDST();
  WAKTST();
  OPTSW.RECOMP = true;
  PLMHGT();
  PLMPAR.HPLUM = PLMPAR.HEFF;
  PTSIGM();
  PTCONC();
}

}  // namespace tv::test
