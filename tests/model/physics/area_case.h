// Set-up shared by the area-source tests and the timing program: one area
// source for the wind direction 270 degrees that the area dialogue sets, and
// the rectangle turned against the wind as the meteorology loop builds it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "physics/area_integration.h"
#include "state.h"

namespace tv::test {

// Class kstab (1..6), release height heff (m), mixing height zi (m; below 0:
// the meteorology loop's value at 1 m/s, 320 m or 10000 m for E and F),
// receptor height zr (m), 1 m/s, 1 g/(s m2).
inline void area_case(
    int32_t kstab, bool rural = true, float heff = 0.0f, float zi = 10000.0f, float zr = 0.0f) {
  reset_state();
  OPTSW.RURAL = rural;
  OPTSW.URBAN = !rural;
  METPAR.KSTAB = kstab;
  STBCLS.UNSTAB = kstab <= 3;
  STBCLS.NEUTRL = kstab == 4;
  STBCLS.STABLE = kstab >= 5;
  PLMPAR.HEFF = PLMPAR.HPLUM = heff;
  METPAR.ZI = zi >= 0 ? zi : (kstab >= 5 ? 10000.0f : std::max(320.0f, heff + 1.0f));
  RECEPT.ZRCPT = zr;
  DSPSTA.US = 1.0f;
  DSPSTA.QFAC = 1.0E6f;
  STKPAR.WDRAD = r32(270.0 * double(0.01745329f));
  STKPAR.SINWD = r32(std::sin(double(STKPAR.WDRAD)));
  STKPAR.COSWD = r32(std::cos(double(STKPAR.WDRAD)));
  AREAWK.NVERT = 4;
}

// The rectangle L x W (m), centre at the origin, its larger side turned by the
// direction D (degrees) against the wind.
inline void rectangle(float L, float W, float D) {
  const float th = r32(-double(D) * double(0.0174532924f));
  const double c = std::cos(double(th)), s = std::sin(double(th));
  const double xs[4] = {-L / 2.0, -L / 2.0, L / 2.0, L / 2.0};
  const double ys[4] = {-W / 2.0, W / 2.0, W / 2.0, -W / 2.0};
  for (int i = 0; i < 4; ++i) {
    AREAXY.XVERT[i + 1] = r32((xs[i] * c - ys[i] * s) / 1000.0);
    AREAXY.YVERT[i + 1] = r32((xs[i] * s + ys[i] * c) / 1000.0);
  }
  AREAXY.XVERT[5] = AREAXY.XVERT[1];
  AREAXY.YVERT[5] = AREAXY.YVERT[1];
}

// Concentration at the receptor (X, Y) m for the vertices as they stand.
inline float area_conc(float X, float Y = 0.0f) {
  RECEPT.X = X;
  RECEPT.Y = Y;
  ARROTV();
  ARCONC();
  return STKPAR.CRES;
}

}  // namespace tv::test
