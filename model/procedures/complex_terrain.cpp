/*
 * Screens terrain higher than the stack top. The building is set aside, fluxes and the final
 * stable plume height are worked out, and the user then enters pairs of terrain height and
 * distance. Each pair gets a valley 24-hour value from the stable plume and, where the plume
 * passes above the terrain, a simple-terrain value from the full meteorology; the larger one
 * counts, and the highest of the table is kept in CTRES. The steps pass their data through shared
 * state, so each pair sets up the stable case afresh.
 */
#include "procedures/complex_terrain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "dialog/questions.h"
#include "drivers/maxmet.h"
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

// Header of the valley table; its speed column is "U10M" with the regulatory
// anemometer height and "UHANE" with any other.
std::string table_header() {
  const char* speed = METPAR.HANE == 10.0f ? "4X,'U10M'" : "3X,'UHANE'";
  return std::string(
             "(26X,'*VALLEY 24-HR CALCS*',3X,'**SIMPLE TERRAIN 24-HR',' CALCS**',/,"
             "1X,' TERR',9X,'MAX 24-HR',14X,'PLUME HT',13X,'PLUME HT',/,3X,'HT',4X,"
             "'DIST',2X,'  CONC',8X,'CONC',4X,'ABOVE STK',4X,'CONC',4X,'ABOVE STK',") +
         speed +
         ",1X,'USTK',/,2X,'(M)',4X,'(M)',3X,'(UG/M**3)',3X,'(UG/M**3)',2X,'BASE (M)',2X,"
         "'(UG/M**3)',2X,'HGT (M)',2X,'SC',3X,'(M/S)',/,1X,'-----',1X,'-------',1X,"
         "'----------',2X,'----------',2X,'------',3X,'----------',2X,'------',2X,'--',1X,"
         "'----',1X,'----')";
}

// The building and the receptor height are not part of the complex-terrain
// calculation; they come back only when the run goes on with simple terrain.
struct Saved {
  float ZFLAG, HB, BMIN, BMAX, BDIAG;
};

// Runs before the input block is written, so the receptor height printed there is 0.
Saved save_and_clear_building() {
  Saved s{SRCPAR.ZFLAG, SRCPAR.HB, SRCPAR.BMIN, SRCPAR.BMAX, SRCPAR.BDIAG};
  SRCPAR.ZFLAG = SRCPAR.HB = SRCPAR.BMIN = SRCPAR.BMAX = SRCPAR.BDIAG = 0.0f;
  return s;
}

// Called when the user goes on with simple terrain; after any other answer the building stays
// zero.
void restore_building(const Saved& s) {
  SRCPAR.ZFLAG = s.ZFLAG;
  SRCPAR.HB = s.HB;
  SRCPAR.BMIN = s.BMIN;
  SRCPAR.BMAX = s.BMAX;
  SRCPAR.BDIAG = s.BDIAG;
}

void input_block() {
  constexpr const char* TITLE = "COMPLEX TERRAIN INPUTS:";
  if (RUNSW.FLARE)
    dialog::input_block(
        "1X,'   SOURCE TYPE            =        FLARE',/,"
        "1X,'   EMISSION RATE (G/S)    = ',G16.6,/,"
        "1X,'   FLARE STACK HEIGHT (M) = ',F12.4,/,"
        "1X,'   TOT HEAT RLS (CAL/S)   = ',G16.6,/,"
        "1X,'   RECEPTOR HEIGHT (M)    = ',F12.4,/,"
        "1X,'   URBAN/RURAL OPTION     = ',7X,A5,/,"
        "1X,'   EFF RELEASE HEIGHT (M) = ',F12.4,/)",
        {SRCPAR.Q, FLRPAR.HSTK, FLRPAR.HR, SRCPAR.ZFLAG, CHRVAR.URBOPT.str(), STKPAR.HS}, TITLE);
  else
    dialog::input_block(
        "1X,'   SOURCE TYPE            =        POINT',/,"
        "1X,'   EMISSION RATE (G/S)    = ',G16.6,/,"
        "1X,'   STACK HT (M)           = ',F12.4,/,"
        "1X,'   STACK DIAMETER (M)     = ',F12.4,/,"
        "1X,'   STACK VELOCITY (M/S)   = ',F12.4,/,"
        "1X,'   STACK GAS TEMP (K)     = ',F12.4,/,"
        "1X,'   AMBIENT AIR TEMP (K)   = ',F12.4,/,"
        "1X,'   RECEPTOR HEIGHT (M)    = ',F12.4,/,"
        "1X,'   URBAN/RURAL OPTION     = ',7X,A5,/)",
        {SRCPAR.Q, STKPAR.HS, STKPAR.DS, STKPAR.VS, STKPAR.TS, METPAR.TA, SRCPAR.ZFLAG,
            CHRVAR.URBOPT.str()},
        TITLE);
  dialog::run_notes();
}

// Buoyancy and momentum fluxes of the release. The exit values are floored
// first, the temperatures too: this step comes before the dialogue's own
// floors, and a gas and air temperature of 0 would otherwise give 0/0.
void fluxes() {
  STKPAR.VS = std::max(STKPAR.VS, 1.0E-5f);
  STKPAR.DS = std::max(STKPAR.DS, 1.0E-5f);
  STKPAR.TS = std::max(STKPAR.TS, 1.0E-5f);
  METPAR.TA = std::max(METPAR.TA, 1.0E-5f);
  const double VS = STKPAR.VS, DS = STKPAR.DS;
  // Air warmer than the gas would give a negative buoyancy flux. TS is raised to TA instead, and
  // stays so for later steps, which leaves FM as VS * VS * DS * DS / 4: 100 for 10 m/s and 2 m.
  if (METPAR.TA > STKPAR.TS) {
    STKPAR.TS = METPAR.TA;
    PLMPAR.FB = 0.0f;
    PLMPAR.FM = sat32(double(METPAR.TA) * VS * VS * DS * DS / (4.0 * STKPAR.TS));
    io::write_list(CONSOLE, {"TA > TS!!!  BUOY. FLUX SET = 0.0"});
    io::write_list(REPORT, {"TA > TS!!!  BUOY. FLUX SET = 0.0"});
  } else {
    // TS = 400, TA = 300, VS = 10 and DS = 2 give FB of about 24.5 and, below, FM = 75.
    PLMPAR.FB =
        sat32(9.80616f * (double(STKPAR.TS) - METPAR.TA) * VS * DS * DS / (4.0 * STKPAR.TS));
    PLMPAR.FM = sat32(double(METPAR.TA) * VS * VS * DS * DS / (4.0 * STKPAR.TS));
  }
  io::write(REPORT, "(/,1X,'BUOY. FLUX =',F9.3,' M**4/S**3;  MOM. FLUX =',F9.3,' M**4/S**2.',/)",
      {PLMPAR.FB, PLMPAR.FM});
}

// Class F (rural) or E (urban) at 2.5 m/s, with or without transitional rise.
void stable_setup(bool transitional) {
  if (OPTSW.URBAN) stable_case(5, 0.02f);
  else stable_case(6, 0.035f);
  // Set here because stable_case leaves this switch to its caller.
  OPTSW.TRNMOD = transitional;
}

void final_stable_height() {
  stable_setup(false);
  RISDST();
  // Placing the receptor at the distance to final rise makes PLMHGT return the final height. The
  // first pair entered replaces this X.
  RECEPT.X = PLMPAR.XFR;
  PLMHGT();
  both(
      "(/,1X,'FINAL STABLE PLUME HEIGHT (M) = ',F6.1,/,1X,'DISTANCE TO FINAL RISE (M)    = ',"
      "F6.1,/)",
      {PLMPAR.HEFF, PLMPAR.XFR});
  io::write(CONSOLE,
      "(1X,'MAXIMUM CONCENTRATIONS ARE EXPECTED TO OCCUR DUE TO',' PLUME IMPACTION.',/,"
      "1X,'THEREFORE ENTER MINIMUM DISTANCES AND',' TERRAIN HEIGHTS FOR WHICH',/,"
      "1X,'IMPACTION IS LIKELY, ','TAKING INTO ACCOUNT TERRAIN CLOSER THAN',/,"
      "1X,'THE DISTANCE',' TO FINAL RISE.',/,"
      "1X,'FOR TERRAIN BELOW PLUME HEIGHT, SIMPLE',' TERRAIN AND VALLEY 24-HR',/,"
      "1X,'CALCULATIONS ARE BOTH MADE',' AND THE MAXIMUM SELECTED.')");
}

// Values of one table row.
struct Row {
  // The zeros matter: a row whose plume does not clear the terrain has no simple-terrain value and
  // prints 0 in those columns.
  float HE = 0, z = 0, CV = 0, CS = 0, RHE = 0, RUREF = 0, RUSTK = 0;
  int32_t RKST = 0;
};

// Reads the next pair of terrain height and distance; false when the pair
// ends the table.
bool next_pair() {
  // Repeats until a pair is usable or ends the table. A zero in either number skips the checks, so
  // it ends the table without a complaint; a negative terrain height is refused as not above the
  // stack.
  for (;;) {
    io::ask_numbers(
        [] {
          io::write_list(CONSOLE, {" "});
          io::write_list(CONSOLE, {"ENTER TERRAIN HEIGHT ABOVE STACK BASE (M), "});
          io::write_list(CONSOLE, {"AND DISTANCE TO TERRAIN (M) (ZEROES TO EXIT):"});
        },
        {PLMPAR.ZT, RECEPT.X});
    const float ZT = PLMPAR.ZT, X = RECEPT.X;
    io::write_list(ECHO, {ZT, X});
    if (ZT != 0.0f && X != 0.0f) {
      if (ZT <= STKPAR.HS) {
        io::write_list(CONSOLE, {" TERRAIN HEIGHT IS NOT ABOVE STACK HEIGHT."});
        continue;
      }
      if (X > 100000.0f) {
        io::write_list(CONSOLE, {"DISTANCE IS > 100 KM!  TRY AGAIN."});
        continue;
      }
    }
    // Values under 1 end the table as well as zeroes: a height of 120 m with a distance of 0.5 m
    // stops it.
    return !(X < 1.0f || ZT < 1.0f);
  }
}

// The simple-terrain 24-hour value of the row: the full meteorology with the
// terrain cut to stack height.
void simple_terrain_value(Row& row) {
  // Opens the search to the six stability classes and to the full range of winds, undoing the
  // single stable case of the valley calculation.
  METPAR.NSTAB = 6;
  for (int k = 1; k <= 6; ++k) ARRAYS.KST[k] = k;
  OPTSW.TRNMOD = false;
  OPTSW.ELEV = true;
  OPTSW.FLAT = false;
  RUNSW.ONEWS = false;
  METPAR.UINP = 1.0f;
  const float ZT = PLMPAR.ZT;
  // The lowered terrain is meant for MAXMET alone; the entered height comes back straight after
  // the call.
  PLMPAR.ZT = STKPAR.HS;
  MAXMET();
  PLMPAR.ZT = ZT;
  const ResultRecord& r = MAXREC.RECCON;
  // The factor 0.4 scales MAXMET's maximum to 24 hours: 250 becomes 100. The other columns
  // describe the conditions of that same maximum.
  row.CS = r32(0.4f * double(r.RCONC));
  row.RHE = r.RHE;
  row.RKST = r.RKST;
  row.RUREF = r.RUREF;
  row.RUSTK = r.RUSTK;
}

void pair_table() {
  int32_t rows = 0;
  while (next_pair()) {
    ++rows;
    Row row;
    const float ZT = PLMPAR.ZT, X = RECEPT.X;
    // Transitional rise to this distance; no terrain is subtracted here.
    stable_setup(true);
    RISDST();
    PLMHGT();
    row.HE = PLMPAR.HEFF;
    // Height of the plume above the terrain, at least 10 m. A plume at 150 m gives 30 over terrain
    // of 120 m, but 10 over 145 m and also over 160 m, where it strikes the slope.
    row.z = row.HE <= ZT ? 10.0f : std::max(10.0f, r32(double(row.HE) - ZT));
    PTSIGM();
    row.CV = valley_concentration(SRCPAR.Q, row.z, DSPSTA.SZ, DSPSTA.US, X);
    if (row.HE > ZT) simple_terrain_value(row);

    const float best = std::max(row.CV, row.CS);
    MAXREC.TABCON.RCONC = best;
    // A tie keeps the earlier pair, with its distance and terrain height.
    if (best > CTRES.CT24) {
      CTRES.CT24 = best;
      CTRES.XCT = X;
      CTRES.HTCT = ZT;
    }
    // The report gets the header once; the console shows it again before rows 6, 11 and 16, so
    // that it stays in view.
    if (rows == 1) both(table_header().c_str());
    else if (rows == 6 || rows == 11 || rows == 16) io::write(CONSOLE, table_header());
    both("(1X,F5.0,1X,F7.0,1X,2(G10.4,2X),F6.1,3X,G10.4,2X,F6.1,3X,I1,1X,F4.1,1X,F4.1)",
        {ZT, X, best, row.CV, row.HE, row.CS, row.RHE, row.RKST, row.RUREF, row.RUSTK});
    // Takes back the elevated-terrain switches that the simple-terrain search may have set, so the
    // next pair and the later procedures start from flat terrain.
    OPTSW.ELEV = false;
    OPTSW.FLAT = true;
  }
}

}  // namespace

// SZ, US and X are divisors and must not be 0; here US is 2.5 m/s and next_pair lets through no
// distance under 1 m. A height of ten SZ gives an exponent of -50 and so a concentration of 0.
float valley_concentration(float Q, float z, float SZ, float US, float X) {
  const double ratio = double(z) / SZ;
  const double arg = -0.5 * ratio * ratio;
  // A Gaussian exponential of -50 or less counts as 0.
  const double e = arg <= -50.0 ? 0.0 : std::exp(arg);
  return sat32(0.25f * double(1.0E6f) * 2.032f * Q * e / (double(SZ) * US * X));
}

// The inputs are printed before fluxes runs, so the report shows the values as entered and not the
// floored ones.
void CMPLXT() {
  const Saved saved = save_and_clear_building();
  input_block();
  fluxes();
  final_stable_height();
  pair_table();

  io::write_list(CONSOLE, {" "});
  const char answer = io::ask_yn([] {
    io::write_list(CONSOLE, {"COMPLEX TERRAIN CALCULATIONS DONE."});
    io::write_list(CONSOLE, {"CONTINUE WITH SIMPLE TERRAIN CALCULATIONS?", "  ENTER Y OR N:"});
  });
  if (answer == 'Y' || answer == 'y') {
    RUNSW.CTONLY = false;
    // The last terrain height entered must not carry over into the simple-terrain calculations.
    PLMPAR.ZT = 0.0f;
    restore_building(saved);
  } else {
    RUNSW.CTONLY = true;
    io::write_list(CONSOLE, {" "});
  }
}

}  // namespace tv
