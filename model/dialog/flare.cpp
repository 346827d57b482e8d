// FLRINP: the flare dialogue, the flare's effective release, and the flare
// input block.
#include <algorithm>
#include <cmath>

#include "dialog/dialog.h"
#include "dialog/questions.h"
#include "io/io.h"
#include "state.h"

namespace tv {

namespace {

using dialog::ask;
using dialog::Echo;
using dialog::restart;

constexpr Echo E = Echo::G11_4;

// A flare burns at a fixed exit velocity and flame temperature; its effective
// diameter and release height follow from the heat release.
void flare_release() {
  // These fields are set again in each pass, after HR has been found not negative; a negative HR
  // would make both powers below NaN.
  STKPAR.VS = 20.0f;
  STKPAR.TS = 1273.0f;
  METPAR.TA = 293.0f;
  const double hr = FLRPAR.HR;
  // A release of 1.0E6 cal/s gives 9.88E-4 * sqrt(450000), a diameter of about 0.66 m. The height
  // gains 4.56E-3 * 1.0E6**0.478, about 3.4 m.
  STKPAR.DS = r32(double(9.88E-4f) * std::pow(double(0.45f) * hr, double(0.5f)));
  // A heat release of 0 is accepted and gives a diameter of 0, which this floor keeps positive.
  STKPAR.DS = std::max(STKPAR.DS, 1.0E-5f);
  STKPAR.HS = sat32(double(FLRPAR.HSTK) + double(4.56E-3f) * std::pow(hr, double(0.478f)));
  io::write_list(io::CONSOLE, {"EFFECTIVE RELEASE HEIGHT =", STKPAR.HS});
}

// One pass through the questions. HSTK keeps the height as typed and HS receives the effective
// one, so a repeated pass never adds the flame height twice.
bool flare_pass() {
  dialog::no_building();
  ask(SRCPAR.Q, {"ENTER EMISSION RATE (G/S): "}, E);
  if (SRCPAR.Q <= 0) return restart();
  ask(FLRPAR.HSTK, {"ENTER FLARE STACK HEIGHT (M): "}, E);
  if (FLRPAR.HSTK < 0) return restart();
  ask(FLRPAR.HR, {"ENTER TOTAL HEAT RELEASE RATE (CAL/S):"}, E);
  if (FLRPAR.HR < 0) return restart();
  if (!dialog::receptor_height(E)) return false;
  dialog::urban_rural();
  flare_release();
  return dialog::building(E);
}

}  // namespace

void FLRINP() {
  RUNSW.CTONLY = false;
  while (!flare_pass()) {}
  MAINST.CMPLX = dialog::complex_terrain_wanted();
  if (!MAINST.CMPLX) dialog::flare_block();
}

// Reads HS as flare_release left it and the building fields as building left them, so it may run
// only after a pass has succeeded.
void dialog::flare_block() {
  dialog::input_block(
      "1X,'   SOURCE TYPE            =        FLARE',/,"
      "1X,'   EMISSION RATE (G/S)    = ',G16.6,/,"
      "1X,'   FLARE STACK HEIGHT (M) = ',F12.4,/,"
      "1X,'   TOT HEAT RLS (CAL/S)   = ',G16.6,/,"
      "1X,'   RECEPTOR HEIGHT (M)    = ',F12.4,/,"
      "1X,'   URBAN/RURAL OPTION     = ',7X,A5,/,"
      "1X,'   EFF RELEASE HEIGHT (M) = ',F12.4,/,"
      "1X,'   BUILDING HEIGHT (M)    = ',F12.4,/,"
      "1X,'   MIN HORIZ BLDG DIM (M) = ',F12.4,/,"
      "1X,'   MAX HORIZ BLDG DIM (M) = ',F12.4,/)",
      {SRCPAR.Q, FLRPAR.HSTK, FLRPAR.HR, SRCPAR.ZFLAG, CHRVAR.URBOPT.str(), STKPAR.HS, SRCPAR.HB,
          SRCPAR.BMIN, SRCPAR.BMAX});
  dialog::run_notes();
}

}  // namespace tv
