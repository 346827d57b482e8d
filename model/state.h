// The model's shared state: one global instance of each named record, alive for
// the whole process and zero-initialised (a "/" answer keeps the previous value,
// and several routines rely on fields that start at 0).
//
// Every number is a 32-bit float or a 32-bit integer; every assignment rounds to
// 32 bits. Expressions are evaluated in double (see r32 below).
//
// Fields that only one group of routines uses are added to the record that holds
// them, in a block marked with the routines' names.
#pragma once

#include <array>
#include <cfloat>
#include <cstdint>
#include <string>

namespace tv {

// Round a double expression to the 32-bit value that is stored.
inline float r32(double v) { return static_cast<float>(v); }

// Round to 32 bits where an absurd answer (an emission rate near the 32-bit
// limit, say) could carry the value beyond the 32-bit range: such a value keeps
// the largest finite 32-bit value of its sign instead of becoming infinite.
// Values within the range round exactly as r32 does.
inline float sat32(double v) {
  if (v > double(FLT_MAX)) return FLT_MAX;
  if (v < -double(FLT_MAX)) return -FLT_MAX;
  return static_cast<float>(v);
}

// Fixed-length blank-padded text, as the model's character variables are.
template <int N>
struct Text {
  std::array<char, N> c{};
  Text() { c.fill(' '); }
  Text(const char* s) { assign(s); }
  void assign(const char* s) {
    int i = 0;
    for (; i < N && s && s[i]; ++i) c[i] = s[i];
    for (; i < N; ++i) c[i] = ' ';
  }
  char& operator[](int i) { return c[i]; }
  char operator[](int i) const { return c[i]; }
  static constexpr int size() { return N; }
  std::string str() const { return std::string(c.data(), N); }
  const char* data() const { return c.data(); }
  bool operator==(const char* s) const {
    Text<N> o(s);
    return c == o.c;
  }
};

// Result record of one distance (meteorology loop), fields in their order.
struct ResultRecord {
  float RCONC = 0;   // concentration, ug/m3; -999.0 marks "nothing computed yet"
  float RUREF = 0;   // anemometer-height wind speed
  float RUSTK = 0;   // stack-top wind speed
  float RHE = 0;     // effective plume height used
  float RZI = 0;     // mixing height
  int32_t RKST = 0;  // stability class 1..6, 0 for no calculation
  float RSY = 0, RSZ = 0;
  float RDIR = 0;    // wind direction of an area source's maximum
  int32_t RIDW = 0;  // downwash code 1..5, index into DWLAB
};

// The console (IPRT) and report (IOUT) units that routines taking their units
// as arguments are given, and the urban/rural answer as an integer.
struct IOUNIT_t {
  int32_t IPRT = 6, IOUT = 9;
  int32_t IURB = 0;
};
struct SRCHST_t {
  int32_t KSKIP1 = 0;
  float DELX = 0;
  // --- maximum search ---
};
struct SRCPAR_t {
  float Q = 0, ZFLAG = 0, HB = 0, BMIN = 0, BMAX = 0, BDIAG = 0;
};
struct DIRRNG_t {
  int32_t IANG1 = 0, IANG2 = 0;
  int32_t IDIST = 0, IASP = 0;
};
struct PLMPAR_t {
  float HEFF = 0, HPLUM = 0, ZT = 0, H2HB = 0, XVOFY = 0, XVOFZ = 0, FM = 0, FB = 0, DTHDZ = 0,
        DHFIN = 0, DHX = 0, DHMOM = 0, XFR = 0, XFRM = 0, XFRB = 0, SGBID = 0, HTIP = 0, ZWKB = 0,
        ZWKM = 0, DELT = 0, DHBUOY = 0, VHWID = 0;
  // --- plume rise / wake ---
};
struct RECEPT_t {
  float X = 0, Y = 0, ZRCPT = 0;
};
struct DIRTAB_t {
  // --- area direction table ANGTAB (area wind-direction range) ---
  // 10 tables x 56 distance rows x 22 aspect columns of whole degrees; entry
  // ((t-1)*56 + (r-1))*22 + c, counted from 1 (slot 0 unused). Constant.
  static const std::array<int32_t, 12321> ANGTAB;
};
struct DIRAXS_t {
  float ASPECT = 0;
  // --- axes ASPAXS, DSTAXS (constant; index 1..22 and 1..56) ---
  static const std::array<float, 23> ASPAXS;  // aspect ratio
  static const std::array<float, 57> DSTAXS;  // distance over half the larger side
};
struct METPAR_t {
  float UREF = 0, TA = 0;
  int32_t KSTAB = 0;
  float ZI = 0, SPAR = 0, SQRTS = 0, ZREF = 0, HANE = 0;
  int32_t IKALMO = 0;
  // KALMO 2 minimum mixing heights and factors of classes A..D (index 0..3).
  std::array<float, 4> KALZMN{300.0f, 100.0f, 30.0f, 30.0f};
  std::array<float, 4> KALFAC{0.01f, 0.02f, 0.03f, 0.04f};
  int32_t NSTAB = 0;
  float UINP = 0;
  // --- meteorology loop ---
};
struct STBCLS_t {
  bool UNSTAB = false, NEUTRL = false, STABLE = false;
};
struct PHYSW_t {
  bool WAKE = false, WAKESS = false;
  // --- plume rise / wake flags ---
  bool BUOYNT = false;                               // final rise is buoyancy-dominated (FINRIS)
  bool TALL = false, SQUAT = false, SSQUAT = false;  // building shape class (WAKTST)
};
struct OPTSW_t {
  bool RURAL = false, URBAN = false, TRNMOD = false, FLAT = false, ELEV = false, RECOMP = false;
  // --- meteorology loop: mode switches of the kernels ---
  bool TIPOFF = false, BIDOFF = false, LCONC = false;
};
struct AREAXY_t {
  std::array<float, 6> XVERT{}, YVERT{};  // km; index 1..5 used, vertex 5 = vertex 1
};
struct AREASW_t {
  bool DIRSRC = false, NEWASP = false;
  // --- area integration ---
  bool SEGMOD = false;                  // integrand over the full plume width
  std::array<float, 7> XROT{}, YROT{};  // vertices in the wind frame, km; index 1..6
};
struct SEGLST_t {
  // --- area integration: sides beyond the plume edge ---
  int32_t NSEG = 0;
  std::array<float, 7> SEGBEG{}, SEGEND{};  // u, km, in traversal order; index 1..6
};
struct MAXREC_t {
  ResultRecord RECCON, TABCON;
};
struct ARRAYS_t {
  std::array<float, 52> XAUTO{};            // index 1..51
  std::array<float, 5> CAVCON{}, CAVLEN{};  // index 1..4
  std::array<int32_t, 7> KST{};             // index 1..6
};
struct CHRVAR_t {
  Text<4> SRCTYP;
  Text<1> QUERY, QUERY2;
  Text<79> TITLE;
  Text<12> OUTFIL;
  // Downwash labels by code (index 1..5): none, Schulman-Scire, Huber-Snyder,
  // not applicable, no calculation.
  std::array<Text<2>, 6> DWLAB{
      Text<2>("  "), Text<2>("NO"), Text<2>("SS"), Text<2>("HS"), Text<2>("NA"), Text<2>("  ")};
  Text<5> URBOPT;
  Text<5> VERSN{"96043"};
  // --- source dialogues ---
  Text<80> VELINP;  // exit-velocity answer of a point source, upper-cased
  Text<80> URBINP;  // urban/rural answer as typed
  Text<1> URBCHR;   // "U" or "R"
};
struct RUNSW_t {
  bool ONEWS = false, ONESTB = false, CTONLY = false, POINT = false, FLARE = false, AREA = false,
       VOLUME = false, DISC = false, DEBUG = false;
};
struct AREAWK_t {
  int32_t NVERT = 0;
  // --- clipped area polygon ---
  int32_t ISIDE = 0;  // side being integrated, point ISIDE to ISIDE + 1
  // Points of the clipped polygon, index 1..6 (the last a copy of the first):
  // upwind distance u and crosswind offset v (km), z = v / sigma-y, CDF at z.
  std::array<float, 7> UCLIP{}, VCLIP{}, YNORM{}, YCDF{};
};
struct FLRPAR_t {
  float HSTK = 0, HR = 0;
};
struct CTRES_t {
  float CT24 = 0, XCT = 0, HTCT = 0;
};
struct DSPSTA_t {
  float US = 0, SY = 0, SZ = 0, LB = 0, QFAC = 0, PEXP = 0;
  // --- dispersion coefficients ---
  // --- wake rise and spreads (WAKRIS, WKBCON, WKMCON, WKFACT) ---
  float X3LB = 0, WLAT = 0, R0WK = 0, CBUOY = 0, CMOM = 0, SZDCY = 0;
};
struct TERSUM_t {
  std::array<float, 51> THGT{}, TXMIN{}, TXMAX{};  // index 1..50
};
struct DATTIM_t {
  Text<8> RUNDAT, RUNTIM;
};
struct STKPAR_t {
  float XSHORE = 0, HS = 0, DS = 0, VS = 0, TS = 0, SYINIT = 0, SZINIT = 0, SIDEL = 0, SIDES = 0,
        ANGLE = 0, HBC = 0, HWC = 0, DECAY = 0, VVERT = 0, WDRAD = 0, SINWD = 0, COSWD = 0,
        CRES = 0;
  // --- source dialogues: a point source's exit velocity given as a flow ---
  float FLOWM = 0;  // m3/s ("VM=")
  float FLOWF = 0;  // actual ft3/min ("VF=")
};

// Run state of MAIN, kept for the whole process so that every step of the run
// can reach it.
struct MAINST_t {
  Text<50> LINE;     // the source-type line as read
  Text<1> NCHR;      // "N" when the line holds the N option (echo only)
  Text<2> SSCHR;     // "SS" when the line holds the SS option (echo only)
  int32_t ISS = 0;   // 1: the SS option selects the non-regulatory cavity model
  int32_t IMET = 0;  // meteorology choice 1-3
  int32_t NTER = 0;  // number of TERSUM entries, 0 to 50
  float CMAXST = 0, XMAXST = 0,
        TMAXST = 0;              // overall simple-terrain maximum, its distance and terrain height
  float CFUMI = 0, XFUMI = 0;    // inversion break-up fumigation maximum and its distance
  float CSHORE = 0, XSHMAX = 0;  // shoreline fumigation maximum and its distance
  float XLSTK = 0, XSSTK = 0;    // stack position answers of the non-regulatory cavity
  bool ONROOF = false, PRTALL = false;
  float XSTK = 0;
  // "Y" to the complex-terrain question of a point or flare dialogue: the
  // dialogue stopped before its input block, and MAIN runs the procedure.
  bool CMPLX = false;
};

extern IOUNIT_t IOUNIT;
extern SRCHST_t SRCHST;
extern SRCPAR_t SRCPAR;
extern DIRRNG_t DIRRNG;
extern PLMPAR_t PLMPAR;
extern RECEPT_t RECEPT;
extern DIRTAB_t DIRTAB;
extern DIRAXS_t DIRAXS;
extern METPAR_t METPAR;
extern STBCLS_t STBCLS;
extern PHYSW_t PHYSW;
extern OPTSW_t OPTSW;
extern AREAXY_t AREAXY;
extern AREASW_t AREASW;
extern SEGLST_t SEGLST;
extern MAXREC_t MAXREC;
extern ARRAYS_t ARRAYS;
extern CHRVAR_t CHRVAR;
extern RUNSW_t RUNSW;
extern AREAWK_t AREAWK;
extern FLRPAR_t FLRPAR;
extern CTRES_t CTRES;
extern DSPSTA_t DSPSTA;
extern TERSUM_t TERSUM;
extern DATTIM_t DATTIM;
extern STKPAR_t STKPAR;
extern MAINST_t MAINST;

// Puts every record back to its start-up value (zero). Used by unit tests that
// run several cases in one process; the program itself never needs it.
void reset_state();

}  // namespace tv
