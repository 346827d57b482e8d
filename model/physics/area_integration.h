// Concentration of a rectangular area source of uniform emission at one
// receptor: the plume kernel integrated across the wind in closed form (through
// the normal distribution function) and along the wind by Romberg integration,
// side by side over the part of the area upwind of the receptor.
//
// Upwind distances u, crosswind offsets v and integration bounds are in km;
// sigma-y and sigma-z in m. The routines keep their working values in the
// model's records and in static storage: not re-entrant.
#pragma once

#include <array>
#include <cstdint>

namespace tv {

// Standard normal distribution function at z = (i - 40) / 10, i = 1..79, four
// decimals (slot 0 unused).
extern const std::array<float, 80> CDFTAB;

// Vertices XVERT, YVERT turned into the wind frame XROT, YROT (1..NVERT + 1).
void ARROTV();
// Concentration CRES (ug/m3) of the area at the receptor (X, Y).
void ARCONC();

// The distribution function at z, interpolated in CDFTAB: 0 below -3.9, 1 from
// 3.9 on.
float table_cdf(float z);
// z = 1000 v / sigma-y(u) and the distribution function p at z from CDFTAB;
// leaves the spreads at u (each at least 1.0E-4 m) in SY and SZ.
void LATCDF(float u, float v, float& z, float& p);
// Crosswind offset v on side ISIDE of the clipped polygon at u.
void SIDEVI(float u, float& v);
// Integral along side ISIDE from u1 to u2; a part beyond z = +4 goes to the
// full-width interval list SEGLST.
void ARSIDE(float u1, float u2, float& s);
// u between u1 and u2 on side ISIDE where z = 4 * sign (Brent's method).
void SIDZRO(int32_t sign, float u1, float u2, float tol, float& root);

// An integrand of u (km); the area routines integrate ARFUNC, tests may pass
// another one to the Romberg routines.
using AreaIntegrand = void (*)(float u, float& f);

// Romberg integral of the integrand from a to b (signed).
void RMBINT(float a, float b, float& s, AreaIntegrand f = nullptr);
// n-th trapezoid refinement on a to b; n = 1 starts an integral, n = 2, 3, ...
// refine the estimate of the previous call.
void TRAPRF(float a, float b, float& s, int32_t n, AreaIntegrand f = nullptr);
// Value y at step factor 0 of the polynomial through the k pairs (h, s) and the
// last correction dy of the Neville tableau.
void XTRAP0(const float* h, const float* s, int32_t k, float& y, float& dy);
// The integrand: lateral factor x vertical factor x 1000 (km to m).
void ARFUNC(float u, float& f);
// Integral over the merged full-width intervals of SEGLST; sets SEGMOD.
void ARINTV(float& total);
// Ascending heap sort of the n values a[0..n-1], in place.
void SRTASC(int32_t n, float* a);

}  // namespace tv
