// AREINP: the area-source dialogue, the rectangle and its direction, and the
// area input block.
#include <cmath>
#include <utility>

#include "dialog/dialog.h"
#include "dialog/questions.h"
#include "io/io.h"
#include "state.h"

namespace tv {

namespace {

using dialog::ask;
using dialog::restart;
using io::CONSOLE;

constexpr dialog::Echo E = dialog::Echo::G11_4;

// The two sides, the larger first; asked again while the area is more than ten
// times longer than wide. False when a side is not positive.
bool sides() {
  for (;;) {
    // Each side is checked as soon as it is read, so the division below cannot meet a zero. The
    // swap lets the operator give the sides in either order.
    ask(STKPAR.SIDEL, {"ENTER LENGTH OF LARGER SIDE FOR AREA (M):"}, E);
    if (STKPAR.SIDEL <= 0) return restart();
    ask(STKPAR.SIDES, {"ENTER LENGTH OF SMALLER SIDE FOR AREA (M):"}, E);
    if (STKPAR.SIDES <= 0) return restart();
    if (STKPAR.SIDEL < STKPAR.SIDES) std::swap(STKPAR.SIDEL, STKPAR.SIDES);
    // Worked out in double, so the test uses the ratio before it is rounded for ASPECT. Sides of
    // 100 and 10 give 10 and pass; 101 and 10 give 10.1, and both sides are asked again without
    // restarting the dialogue.
    const double aspect = double(STKPAR.SIDEL) / double(STKPAR.SIDES);
    DIRAXS.ASPECT = r32(aspect);
    if (aspect <= 10.0) return true;
    io::write_list(
        CONSOLE, {"ASPECT RATIO EXCEEDS 10.  SUBDIVIDE AREA AND", " ENTER DIMENSIONS AGAIN!"});
  }
}

// One pass through the questions; false sends AREINP back to the emission rate. theta is set only
// at the end of a complete pass.
bool area_pass(float& theta) {
  ask(SRCPAR.Q, {"ENTER EMISSION RATE (G/(S-M**2)): "}, E);
  if (SRCPAR.Q <= 0) return restart();
  ask(STKPAR.HS, {"ENTER SOURCE RELEASE HEIGHT (M): "}, E);
  if (STKPAR.HS < 0) return restart();
  if (!sides()) return false;
  if (!dialog::receptor_height(E)) return false;
  dialog::urban_rural();
  const char yn = io::ask_yn([] {
    io::write_list(CONSOLE, {"SEARCH THROUGH RANGE OF DIRECTIONS TO FIND", " THE MAXIMUM? "});
    io::write_list(CONSOLE, {"ENTER Y OR N:"});
  });
  if (yn == 'Y' || yn == 'y') {
    AREASW.DIRSRC = true;
    // With a direction search the rectangle is laid out unturned, so area_rectangle gets an angle
    // of 0.
    STKPAR.ANGLE = 0;
    theta = 0;
  } else {
    AREASW.DIRSRC = false;
    ask(STKPAR.ANGLE,
        {"ENTER DIRECTION RELATIVE TO THE DIRECTION", " PERPENDICULAR TO THE SMALLER SIDE: "}, E);
    MAXREC.RECCON.RDIR = STKPAR.ANGLE;
    // The minus sign turns the rectangle clockwise for a positive answer: 90 degrees gives theta
    // of about -1.5708.
    theta = r32(-double(STKPAR.ANGLE) * double(0.01745329f));
  }
  return true;
}

}  // namespace

namespace dialog {

void area_rectangle(float theta) {
  const float c = r32(std::cos(double(theta)));
  const float s = r32(std::sin(double(theta)));
  const double l2 = double(STKPAR.SIDEL) / 2, w2 = double(STKPAR.SIDES) / 2;
  auto& xv = AREAXY.XVERT;
  auto& yv = AREAXY.YVERT;
  // Each vertex is a corner of the unturned rectangle rotated by theta. With sides 200 and 100 and
  // theta 0, the half sides are 100 and 50, and vertices 1 to 4 are (-0.1, -0.05), (-0.1, 0.05),
  // (0.1, 0.05) and (0.1, -0.05), clockwise from the lower left.
  xv[1] = r32((w2 * s - l2 * c) / 1000);
  yv[1] = r32((-w2 * c - l2 * s) / 1000);
  xv[2] = r32((-w2 * s - l2 * c) / 1000);
  yv[2] = r32((w2 * c - l2 * s) / 1000);
  xv[3] = r32((-w2 * s + l2 * c) / 1000);
  yv[3] = r32((w2 * c + l2 * s) / 1000);
  xv[4] = r32((w2 * s + l2 * c) / 1000);
  yv[4] = r32((-w2 * c + l2 * s) / 1000);
  xv[5] = xv[1];
  yv[5] = yv[1];
}

}  // namespace dialog

void AREINP() {
  RUNSW.CTONLY = false;
  // An area source releases without exit velocity or buoyancy.
  AREASW.NEWASP = true;
  STKPAR.VS = 1.0E-5f;
  STKPAR.DS = 1.0E-5f;
  STKPAR.TS = 293.0f;
  METPAR.TA = 293.0f;
  float theta = 0;
  while (!area_pass(theta)) {}
  // The count leaves out the closing vertex 5, which area_rectangle fills as well.
  AREAWK.NVERT = 4;
  dialog::area_rectangle(theta);
  // The area integration works in a frame where the wind blows from 270 degrees.
  STKPAR.WDRAD = r32(double(270.0f) * double(0.01745329f));
  STKPAR.SINWD = r32(std::sin(double(STKPAR.WDRAD)));
  STKPAR.COSWD = r32(std::cos(double(STKPAR.WDRAD)));

  dialog::input_block(
      "1X,'   SOURCE TYPE                 =         AREA',/,"
      "1X,'   EMISSION RATE (G/(S-M**2))  = ',G16.6,/,"
      "1X,'   SOURCE HEIGHT (M)           = ',F12.4,/,"
      "1X,'   LENGTH OF LARGER SIDE (M)   = ',F12.4,/,"
      "1X,'   LENGTH OF SMALLER SIDE (M)  = ',F12.4,/,"
      "1X,'   RECEPTOR HEIGHT (M)         = ',F12.4,/,"
      "1X,'   URBAN/RURAL OPTION          = ',7X,A5)",
      {SRCPAR.Q, STKPAR.HS, STKPAR.SIDEL, STKPAR.SIDES, SRCPAR.ZFLAG, CHRVAR.URBOPT.str()});
  dialog::run_notes();
  if (AREASW.DIRSRC)
    io::write(io::REPORT, "('    MODEL ESTIMATES DIRECTION TO MAX CONCENTRATION',/)");
  else io::write(io::REPORT, "('    ANGLE RELATIVE TO LONG AXIS = ',F12.4,/)", {STKPAR.ANGLE});
}

}  // namespace tv
