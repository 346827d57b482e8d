// MAIN: the fixed order of one run of the model.
#include "dialog/dialog.h"
#include "drivers/distances.h"
#include "io/io.h"
#include "main_steps.h"
#include "procedures/alternative_cavity.h"
#include "procedures/cavity.h"
#include "procedures/complex_terrain.h"
#include "procedures/fumigation.h"
#include "state.h"
#include "summary/summary.h"

int main() {
  using namespace tv;

  startup();
  read_title();
  ask_source_type();

  // The source dialogue of the type chosen. A point or flare dialogue
  // answered "Y" to its complex-terrain question stops before its input
  // block: the procedure runs here, and the block follows unless the user
  // ends the run after it (CTONLY).
  if (RUNSW.POINT) PNTINP();
  if (RUNSW.FLARE) FLRINP();
  if (RUNSW.AREA) AREINP();
  if (RUNSW.VOLUME) VOLINP();
  if (MAINST.CMPLX) {
    CMPLXT();
    if (!RUNSW.CTONLY) {
      if (RUNSW.POINT) dialog::point_block();
      else dialog::flare_block();
    }
  }

  if (!RUNSW.CTONLY) {
    // 2. Simple terrain above stack base.
    ask_simple_terrain();
    // 3. Buoyancy and momentum flux and the flux line.
    dialog::fluxes();
    // 4. Meteorology choice (IMET) and METINP.
    ask_meteorology(MAINST.IMET);
    // 5. Automated distances (AUTDST) and discrete distances (DSCDST).
    ask_distances(MAINST.NTER, MAINST.CMAXST, MAINST.XMAXST, MAINST.TMAXST);
    // 6. Terrain-height summary when ELEV.
    if (OPTSW.ELEV) terrain_summary();
    // 7. Building cavity when HB, BMAX and BMIN are all above 0.
    if (SRCPAR.HB > 0.0f && SRCPAR.BMAX > 0.0f && SRCPAR.BMIN > 0.0f) {
      if (MAINST.ISS == 0) regulatory_cavity();
      else alternative_cavity();
    }
    // 8. Fumigation for rural point and flare sources of at least 10 m.
    fumigation();
  }
  // 9. Result summary.
  result_summary();
  // 10. Hard copy question, printed copy and closing line.
  hard_copy_question();

  io::normal_stop();
}
