#include "physics/kernel.h"

#include <cmath>

#include "state.h"

namespace tv {

namespace {

// Exponent arguments at or below this count as 0 and are not evaluated.
constexpr float kCutoff = -50.0f;

// Gaussian factor exp(-z^2 / (2 SZ^2)) with the cut-off; the argument is
// rounded to 32 bits before the test and the exponential.
double gauss(double z) {
  const double sz = DSPSTA.SZ;
  const float arg = sat32(-(0.5 / (sz * sz)) * z * z);
  return arg > kCutoff ? std::exp(double(arg)) : 0.0;
}

// The plume fills the mixed layer once sigma-z reaches 1.6 mixing heights;
// returns true and sets VVERT to the well-mixed value in that case.
bool well_mixed() {
  const double sz = DSPSTA.SZ, zi = METPAR.ZI;
  if (sz / zi >= 1.6f) {
    STKPAR.VVERT = r32(2.506628f * sz / zi);
    return true;
  }
  return false;
}

}  // namespace

void VTERM() {
  auto& k = STKPAR;
  const double heff = PLMPAR.HEFF, zi = METPAR.ZI;
  const bool no_lid = STBCLS.STABLE || METPAR.ZI >= 10000.0f;
  k.VVERT = 0.0f;
  if (RECEPT.ZRCPT == 0.0f) {
    if (no_lid) {
      k.VVERT = r32(2.0 * gauss(heff));
      return;
    }
    if (well_mixed()) return;
    k.VVERT = r32(gauss(heff));
    float sum = 0.0f;
    for (int i = 1; i <= 100; ++i) {
      const double h = r32(2.0 * i * zi);  // image of the lid
      const float t = r32(gauss(h - heff) + gauss(heff + h));
      sum = r32(double(sum) + t);
      if (std::fabs(t) <= 5.0e-9f) break;
    }
    k.VVERT = r32(2.0 * (double(k.VVERT) + sum));
    return;
  }
  const double zr = RECEPT.ZRCPT;
  if (no_lid) {
    k.VVERT = r32(gauss(zr - heff) + gauss(zr + heff));
    return;
  }
  if (well_mixed()) return;
  k.VVERT = r32(gauss(zr - heff) + gauss(zr + heff));
  float sum = 0.0f;
  for (int i = 1; i <= 100; ++i) {
    const double h = r32(2.0 * i * zi);
    const float t = r32(gauss(zr - (h - heff)) + gauss(zr + (h - heff)) + gauss(zr - (heff + h)) +
                        gauss(zr + (heff + h)));
    sum = r32(double(sum) + t);
    if (std::fabs(t) <= 1.0e-8f) break;
  }
  k.VVERT = r32(double(k.VVERT) + sum);
}

void PTCONC() {
  auto& k = STKPAR;
  const auto& d = DSPSTA;
  // A plume above the lid of an unstable or neutral layer does not reach the ground.
  if ((STBCLS.UNSTAB || STBCLS.NEUTRL) && PLMPAR.HPLUM > METPAR.ZI) {
    k.CRES = 0.0f;
    return;
  }
  const double y = RECEPT.Y, sy = d.SY;
  const float yt = r32(-(y * y * 0.5) / (sy * sy));
  if (yt <= kCutoff) {
    k.CRES = 0.0f;
    return;
  }
  VTERM();
  k.DECAY = 1.0f;
  const float ac = r32(double(k.DECAY) * k.VVERT / (double(d.US) * d.SY * d.SZ * 6.283185f));
  if (ac <= 0.0f || std::log(double(ac)) + yt <= kCutoff) {
    k.CRES = 0.0f;
    return;
  }
  k.CRES = sat32(std::exp(double(yt)) * d.QFAC * ac);
}

void ARVRTC(float U, float& F) {
  F = 0.0f;
  if (U >= 0.001f) {
    VTERM();
    STKPAR.DECAY = 1.0f;
    F = r32(double(STKPAR.DECAY) * STKPAR.VVERT / (double(DSPSTA.SZ) * 2.506628f));
  }
}

}  // namespace tv
