// VOLINP: the volume-source dialogue and the volume input block.
#include "dialog/dialog.h"
#include "dialog/questions.h"
#include "io/io.h"
#include "state.h"

namespace tv {

namespace {

using dialog::ask;
using dialog::restart;

constexpr dialog::Echo E = dialog::Echo::G11_4;

// One pass through the questions. The emission rate must be above 0, while the height and both
// initial dimensions may be 0.
bool volume_pass() {
  ask(SRCPAR.Q, {"ENTER EMISSION RATE (G/S): "}, E);
  if (SRCPAR.Q <= 0) return restart();
  ask(STKPAR.HS, {"ENTER SOURCE RELEASE HEIGHT (M): "}, E);
  if (STKPAR.HS < 0) return restart();
  ask(STKPAR.SYINIT, {"ENTER INITIAL LATERAL DIMENSION OF VOLUME ", "SOURCE (M):"}, E);
  if (STKPAR.SYINIT < 0) return restart();
  ask(STKPAR.SZINIT, {"ENTER INITIAL VERTICAL DIMENSION OF VOLUME ", "SOURCE (M):"}, E);
  if (STKPAR.SZINIT < 0) return restart();
  // The message has already been written by receptor_height, so a plain false is returned; calling
  // restart here would print it twice.
  if (!dialog::receptor_height(E)) return false;
  dialog::urban_rural();
  return true;
}

}  // namespace

void VOLINP() {
  RUNSW.CTONLY = false;
  // A volume source has no exit velocity and no buoyancy of its own.
  STKPAR.VS = 1.0E-5f;
  STKPAR.DS = 1.0E-5f;
  // Equal gas and air temperatures make the temperature difference in the buoyancy flux zero.
  STKPAR.TS = 293.0f;
  METPAR.TA = 293.0f;
  // The values set above are not asked for in a pass, so they survive any number of restarts.
  while (!volume_pass()) {}

  // Needs a completed pass, since urban_rural supplies the text printed for URBOPT.
  dialog::input_block(
      "1X,'   SOURCE TYPE              =       VOLUME',/,"
      "1X,'   EMISSION RATE (G/S)      = ',G16.6,/,"
      "1X,'   SOURCE HEIGHT (M)        = ',F12.4,/,"
      "1X,'   INIT. LATERAL DIMEN (M)  = ',F12.4,/,"
      "1X,'   INIT. VERTICAL DIMEN (M) = ',F12.4,/,"
      "1X,'   RECEPTOR HEIGHT (M)      = ',F12.4,/,"
      "1X,'   URBAN/RURAL OPTION       = ',7X,A5,/)",
      {SRCPAR.Q, STKPAR.HS, STKPAR.SYINIT, STKPAR.SZINIT, SRCPAR.ZFLAG, CHRVAR.URBOPT.str()});
  dialog::run_notes();
}

}  // namespace tv
