// Sources set up as their dialogues leave them, for the meteorology-loop tests.
#pragma once

#include <cmath>

#include "state.h"

namespace tv::test {

// Area and volume sources release without exit velocity or buoyancy; the
// anemometer stands at 10 m.
inline void quiet_release() {
  STKPAR.VS = STKPAR.DS = 1.0E-5f;
  STKPAR.TS = METPAR.TA = 293.0f;
  METPAR.HANE = METPAR.ZREF = 10.0f;
  METPAR.UINP = 1.0f;
}

// A rural volume source on flat terrain: release height, initial lateral and
// vertical dimensions (m), emission rate (g/s).
inline void volume_source(float hs, float syinit, float szinit, float q) {
  reset_state();
  RUNSW.VOLUME = true;
  OPTSW.RURAL = true;
  OPTSW.FLAT = true;
  SRCPAR.Q = q;
  STKPAR.HS = hs;
  STKPAR.SYINIT = syinit;
  STKPAR.SZINIT = szinit;
  quiet_release();
}

// A rural area source on flat terrain: release height, sides (m), emission
// rate (g/(s m2)), the wind from 270 degrees and the direction searched or
// kept.
inline void area_source(float hs, float sidel, float sides, float q, bool search) {
  reset_state();
  RUNSW.AREA = true;
  OPTSW.RURAL = true;
  OPTSW.FLAT = true;
  SRCPAR.Q = q;
  STKPAR.HS = hs;
  STKPAR.SIDEL = sidel;
  STKPAR.SIDES = sides;
  quiet_release();
  DIRAXS.ASPECT = 2.0f;
  AREASW.NEWASP = true;
  AREASW.DIRSRC = search;
  AREAWK.NVERT = 4;
  STKPAR.WDRAD = r32(270.0 * double(0.01745329f));
  STKPAR.SINWD = r32(std::sin(double(STKPAR.WDRAD)));
  STKPAR.COSWD = r32(std::cos(double(STKPAR.WDRAD)));
}

}  // namespace tv::test
