#include "drivers/maxmet.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "dialog/dialog.h"
#include "physics/area_directions.h"
#include "physics/area_integration.h"
#include "physics/kernel.h"
#include "physics/plume_rise.h"
#include "physics/sigmas.h"
#include "physics/wake.h"

namespace tv {

namespace {

// Wind-profile exponents, rural and urban, and the potential temperature
// gradient of each class A..F (index 1..6).
constexpr std::array<float, 7> PEXRUR{0.0f, 0.07f, 0.07f, 0.10f, 0.15f, 0.35f, 0.55f};
constexpr std::array<float, 7> PEXURB{0.0f, 0.15f, 0.15f, 0.20f, 0.25f, 0.30f, 0.30f};
constexpr std::array<float, 7> DTHCLS{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.02f, 0.035f};

// A point or flare case's stack-top wind, distances to final rise, building
// wake test, final rise, tip height and 10 m wind depend on the weather case
// and the source alone, not on the distance: they are worked out at the first
// distance of each case and taken from here at the others. The key holds the
// bits of every value they read, so a changed input (a floored buoyancy flux,
// a wind speed raised beyond 50 km) computes the case afresh; what is taken is
// exactly what the routines stored, field by field, including which fields
// they left alone.
struct CaseKey {
  std::array<uint32_t, 18> bits{};
  bool operator==(const CaseKey&) const = default;
};

CaseKey case_key() {
  CaseKey k;
  const float values[] = {METPAR.UREF, METPAR.ZREF, DSPSTA.PEXP, STKPAR.HS, METPAR.SQRTS,
      METPAR.SPAR, PLMPAR.FB, PLMPAR.FM, STKPAR.DS, STKPAR.VS, STKPAR.TS, METPAR.TA, SRCPAR.HB,
      SRCPAR.BDIAG, METPAR.HANE};
  static_assert(std::size(values) == 15);
  for (size_t i = 0; i < std::size(values); ++i) k.bits[i] = std::bit_cast<uint32_t>(values[i]);
  k.bits[15] = STBCLS.UNSTAB;
  k.bits[16] = STBCLS.NEUTRL;
  k.bits[17] = STBCLS.STABLE;
  return k;
}

struct StackCase {
  bool valid = false;
  CaseKey key;
  // STKWND and RISDST
  float US = 0, XFRB = 0, XFRM = 0, XFR = 0;
  // WAKTST: the building shape and DHMOM are stored only on some of its paths
  bool WAKE = false, WAKESS = false, tested = false, TALL = false, SQUAT = false, SSQUAT = false;
  float H2HB = 0, LB = 0, DHMOM = 0;
  // FINRIS and TIPHGT, worked out here unless the wake is Schulman-Scire
  bool rise = false, BUOYNT = false;
  float DELT = 0, DHFIN = 0, HTIP = 0;
  float U10 = 0;
};

// Cases by class (1..6) and wind speed (1..13).
std::array<std::array<StackCase, WSLIST.size()>, 7> stack_cases;

float wind_at_10m() {
  return r32(METPAR.UREF * std::pow(10.0f / double(METPAR.HANE), double(DSPSTA.PEXP)));
}

// The case's values up to the plume height, from the store or worked out.
// Leaves OPTSW.RECOMP false when the final rise is already in place.
void stack_case(int32_t I, int32_t J, float& U10) {
  StackCase& c = stack_cases[I][J];
  const CaseKey key = case_key();
  if (c.valid && c.key == key) {
    DSPSTA.US = c.US;
    PLMPAR.XFRB = c.XFRB;
    PLMPAR.XFRM = c.XFRM;
    PLMPAR.XFR = c.XFR;
    PHYSW.WAKE = c.WAKE;
    PHYSW.WAKESS = c.WAKESS;
    if (c.tested) PLMPAR.DHMOM = c.DHMOM;
    PLMPAR.H2HB = c.H2HB;
    DSPSTA.LB = c.LB;
    if (c.WAKE) {
      PHYSW.TALL = c.TALL;
      PHYSW.SQUAT = c.SQUAT;
      PHYSW.SSQUAT = c.SSQUAT;
    }
    OPTSW.RECOMP = !c.rise;
    if (c.rise) {
      PLMPAR.DELT = c.DELT;
      PHYSW.BUOYNT = c.BUOYNT;
      PLMPAR.DHFIN = c.DHFIN;
      PLMPAR.HTIP = c.HTIP;
    }
    U10 = c.U10;
    return;
  }
  STKWND();
  RISDST();
  c.tested = WAKTST();
  c.rise = !(PHYSW.WAKE && PHYSW.WAKESS);
  OPTSW.RECOMP = true;
  if (c.rise) {
    // The first part of PLMHGT, in its order.
    OPTSW.RECOMP = false;
    FINRIS();
    PLMPAR.HTIP = TIPHGT(DSPSTA.US, STKPAR.VS, STKPAR.HS, STKPAR.DS);
  }
  U10 = wind_at_10m();
  c.valid = true;
  c.key = key;
  c.US = DSPSTA.US;
  c.XFRB = PLMPAR.XFRB;
  c.XFRM = PLMPAR.XFRM;
  c.XFR = PLMPAR.XFR;
  c.WAKE = PHYSW.WAKE;
  c.WAKESS = PHYSW.WAKESS;
  c.DHMOM = PLMPAR.DHMOM;
  c.H2HB = PLMPAR.H2HB;
  c.LB = DSPSTA.LB;
  c.TALL = PHYSW.TALL;
  c.SQUAT = PHYSW.SQUAT;
  c.SSQUAT = PHYSW.SSQUAT;
  c.DELT = PLMPAR.DELT;
  c.BUOYNT = PHYSW.BUOYNT;
  c.DHFIN = PLMPAR.DHFIN;
  c.HTIP = PLMPAR.HTIP;
  c.U10 = U10;
}

// A case that was not computed (code 4: wake too close, code 5: receptor inside
// a volume source): it can only replace the none marker.
void offer_not_computed(int32_t code) {
  ResultRecord& R = MAXREC.RECCON;
  if (0.0f > R.RCONC) {
    float dir = R.RDIR;
    R = ResultRecord{};
    R.RDIR = dir;
    R.RIDW = code;
  }
}

// Keeps the case just computed when it beats the record.
void offer_case(int32_t code, bool with_dir, float dir) {
  ResultRecord& R = MAXREC.RECCON;
  if (STKPAR.CRES > R.RCONC) {
    R.RCONC = STKPAR.CRES;
    R.RUREF = METPAR.UREF;
    R.RUSTK = DSPSTA.US;
    R.RHE = PLMPAR.HEFF;
    R.RZI = METPAR.ZI;
    R.RKST = METPAR.KSTAB;
    R.RSY = DSPSTA.SY;
    R.RSZ = DSPSTA.SZ;
    if (with_dir) R.RDIR = dir;
    R.RIDW = code;
  }
}

// Mixing height of the case: 320 times the wind speed, at least above the
// plume, or the KALMO 2 rule for classes A-D; no lid for E and F. U10 is the
// case's wind at 10 m (wind_at_10m).
void mixing_height(float U10) {
  const int32_t k = METPAR.KSTAB;
  METPAR.ZI = r32(320.0f * double(METPAR.UREF));
  if (METPAR.ZI > 10000.0f) METPAR.ZI = 10000.0f;
  if (double(PLMPAR.HEFF) + 1.0f > METPAR.ZI) METPAR.ZI = r32(double(PLMPAR.HEFF) + 1.0f);
  if (k <= 4 && METPAR.IKALMO == 1) {
    const float lifted = sat32(PLMPAR.HEFF * (1.0f + double(METPAR.KALFAC[k - 1]) * U10));
    METPAR.ZI = std::max(METPAR.KALZMN[k - 1], lifted);
  }
  if (k >= 5) METPAR.ZI = 10000.0f;
}

// Area source at the case's wind speed: every whole degree of the direction
// range when searching, else the dialogue's fixed direction.
void area_case() {
  if (AREASW.DIRSRC) {
    float XR = r32(RECEPT.X / (0.5f * double(STKPAR.SIDEL)));
    ARDIRS(XR);
    for (int32_t IANG = DIRRNG.IANG1; IANG <= DIRRNG.IANG2; ++IANG) {
      area_rectangle(static_cast<float>(IANG));
      ARROTV();
      ARCONC();
      offer_case(1, true, static_cast<float>(IANG));
    }
    // Leave the vertices at the best direction found so far.
    area_rectangle(static_cast<float>(static_cast<int32_t>(MAXREC.RECCON.RDIR)));
    ARROTV();
  } else {
    ARROTV();
    ARCONC();
    MAXREC.RECCON.RDIR = STKPAR.ANGLE;
    offer_case(1, false, 0.0f);
  }
}

}  // namespace

ResultRecord none_record() {
  ResultRecord r;
  r.RCONC = -999.0f;
  r.RIDW = 5;
  return r;
}

void forget_weather_cases() { stack_cases = {}; }

void area_rectangle(float D) { dialog::area_rectangle(r32(-D * double(0.0174532924f))); }

void MAXMET() {
  const bool area_or_volume = RUNSW.AREA || RUNSW.VOLUME;
  PHYSW.WAKE = false;
  PHYSW.WAKESS = false;
  RECEPT.Y = 0.0f;
  DSPSTA.LB = std::min(SRCPAR.HB, SRCPAR.BDIAG);
  MAXREC.RECCON = none_record();

  for (int32_t I = 1; I <= METPAR.NSTAB; ++I) {
    METPAR.KSTAB = ARRAYS.KST[I];
    // Area and volume maxima move to more stable classes with distance, so
    // while walking outward the classes below the last maximum are skipped.
    if (area_or_volume && !RUNSW.DISC && SRCHST.DELX >= 0.0f && METPAR.KSTAB < SRCHST.KSKIP1)
      continue;
    const int32_t NWS = (RUNSW.ONEWS || area_or_volume) ? 1 : NWSCLS[METPAR.KSTAB];
    STBCLS.UNSTAB = METPAR.KSTAB <= 3;
    STBCLS.NEUTRL = METPAR.KSTAB == 4;
    STBCLS.STABLE = METPAR.KSTAB >= 5;
    PLMPAR.DTHDZ = DTHCLS[METPAR.KSTAB];
    if (PLMPAR.DTHDZ > 0.0f && METPAR.TA != 0.0f) {
      METPAR.SPAR = r32(9.80616f * double(PLMPAR.DTHDZ) / METPAR.TA);
      METPAR.SQRTS = r32(std::sqrt(double(METPAR.SPAR)));
    } else {
      METPAR.SPAR = 1.0E-10f;
      METPAR.SQRTS = 1.0E-10f;
    }

    for (int32_t J = 1; J <= NWS; ++J) {
      METPAR.KSTAB = ARRAYS.KST[I];
      METPAR.UREF = (RUNSW.ONEWS || area_or_volume) ? METPAR.UINP : WSLIST[J];
      if (RECEPT.X > 50000.0f && METPAR.UREF < 2.0f) METPAR.UREF = 2.0f;
      DSPSTA.PEXP = OPTSW.RURAL ? PEXRUR[METPAR.KSTAB] : PEXURB[METPAR.KSTAB];

      int32_t code = 1;
      float U10 = 0.0f;
      if (RUNSW.POINT || RUNSW.FLARE) {
        STKPAR.HBC = SRCPAR.HB;
        STKPAR.HWC = SRCPAR.BDIAG;
        PHYSW.WAKE = false;
        PHYSW.WAKESS = false;
        stack_case(I, J, U10);
        OPTSW.TRNMOD = false;
        OPTSW.TIPOFF = false;
        OPTSW.BIDOFF = false;
        PLMHGT();
        PLMPAR.HPLUM = PLMPAR.HEFF;
        PTSIGM();
        if (PHYSW.WAKE) {
          if (3.0f * double(DSPSTA.LB) > RECEPT.X) {
            offer_not_computed(4);
            continue;
          }
          code = PHYSW.WAKESS ? 2 : 3;
        }
      } else if (RUNSW.VOLUME) {
        STKWND();
        PLMPAR.VHWID = r32(2.15f * double(STKPAR.SYINIT));
        PLMPAR.SGBID = 0.0f;
        if (double(RECEPT.X) - PLMPAR.VHWID < 0.99f) {
          offer_not_computed(5);
          continue;
        }
        RELHGT();
        PLMPAR.HPLUM = PLMPAR.HEFF;
        VLSIGM();
      } else {
        STKWND();
        PLMPAR.HEFF = STKPAR.HS;
        PLMPAR.XVOFY = 0.0f;
        PLMPAR.XVOFZ = 0.0f;
        PLMPAR.SGBID = 0.0f;
      }

      if (!RUNSW.POINT && !RUNSW.FLARE) U10 = wind_at_10m();
      mixing_height(U10);
      if (PLMPAR.HEFF < 1.0E-10f) PLMPAR.HEFF = 0.0f;
      DSPSTA.QFAC = sat32(SRCPAR.Q * double(1.0E6f));
      RECEPT.ZRCPT = SRCPAR.ZFLAG;
      OPTSW.LCONC = true;

      if (RUNSW.AREA) {
        area_case();
      } else {
        PTCONC();
        offer_case(code, false, 0.0f);
      }
    }
  }
  SRCHST.KSKIP1 = MAXREC.RECCON.RKST;
}

}  // namespace tv
