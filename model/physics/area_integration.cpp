// ARROTV, ARCONC and the routines below it.
#include "physics/area_integration.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "physics/kernel.h"
#include "physics/sigmas.h"
#include "state.h"

namespace tv {

// Four-decimal values of the normal distribution function from -3.9 to 3.9 by
// 0.1. Three entries below the centre are one unit lower than the rounded value
// (z = -2.0, -0.6, -0.4); the upper half mirrors the lower one, 1 - T(80 - i).
const std::array<float, 80> CDFTAB = {0.0f,  // slot 0 unused
    0.0000f, 0.0001f, 0.0001f, 0.0002f, 0.0002f, 0.0003f, 0.0005f, 0.0007f, 0.0010f, 0.0013f,
    0.0019f, 0.0026f, 0.0035f, 0.0047f, 0.0062f, 0.0082f, 0.0107f, 0.0139f, 0.0179f, 0.0227f,
    0.0287f, 0.0359f, 0.0446f, 0.0548f, 0.0668f, 0.0808f, 0.0968f, 0.1151f, 0.1357f, 0.1587f,
    0.1841f, 0.2119f, 0.2420f, 0.2742f, 0.3085f, 0.3445f, 0.3821f, 0.4207f, 0.4602f, 0.5000f,
    0.5398f, 0.5793f, 0.6179f, 0.6555f, 0.6915f, 0.7258f, 0.7580f, 0.7881f, 0.8159f, 0.8413f,
    0.8643f, 0.8849f, 0.9032f, 0.9192f, 0.9332f, 0.9452f, 0.9554f, 0.9641f, 0.9713f, 0.9773f,
    0.9821f, 0.9861f, 0.9893f, 0.9918f, 0.9938f, 0.9953f, 0.9965f, 0.9974f, 0.9981f, 0.9987f,
    0.9990f, 0.9993f, 0.9995f, 0.9997f, 0.9998f, 0.9998f, 0.9999f, 0.9999f, 1.0000f};

namespace {

// Points closer than this upwind of the receptor are cut off (km).
constexpr float kClipU = 0.00101f;
// Sides shorter than this in u contribute nothing (km); also the root tolerance.
constexpr float kMinSideU = 1.0E-4f;
// Lateral position beyond which the plume edge counts as reached.
constexpr float kZEdge = 4.0f;

// The previous trapezoid estimate and its point count, continued by TRAPRF.
float trap_prev = 0;
// Number of midpoints the next refinement adds: 1 after the first estimate, then 2, 4, 8 and so
// on. It belongs to a single running integral, so an integrand must not start another integration
// through TRAPRF.
int32_t trap_points = 0;

uint32_t bits(float v) {
  uint32_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Spreads of the integrand's points. One integral evaluates the same distance
// several times: the lateral term of a vertex, the root finder at both ends of
// a side and the first trapezoid of the two sides that meet at the vertex all
// take the vertex's u, and the integral next to a root starts at the root the
// finder evaluated last. The spreads the two laws gave are kept in a small
// table with one place per distance (by a hash of its bits; a newer distance
// takes the place of an older one). The laws read nothing but the distance,
// the class and the setting (rural before urban), so these, bit for bit, are
// the key of a place.
struct SpreadMemo {
  struct Slot {
    uint32_t x = 0;
    int32_t kstab = 0;
    int32_t setting = 0;  // 1 rural, 2 urban; 0 marks an empty place
    float sy = 0, sz = 0;
  };
  static constexpr int32_t kBits = 10;
  std::array<Slot, 1 << kBits> slot;
};
SpreadMemo spread_memo;

// The laws at a distance not in the table; the place gets their spreads.
[[gnu::noinline]] void fresh_spreads(SpreadMemo::Slot& s, float xm, uint32_t x, int32_t setting) {
  HSIGMA(xm);
  VSIGMA(xm);
  s = {x, METPAR.KSTAB, setting, DSPSTA.SY, DSPSTA.SZ};
}

// HSIGMA and VSIGMA at xm metres: SY and SZ as the laws give them (not floored).
inline void area_spreads(float xm) {
  const int32_t setting = OPTSW.RURAL ? 1 : OPTSW.URBAN ? 2 : 0;
  if (setting == 0) {
    // Without a setting the laws leave SY and SZ as they were: nothing to keep.
    HSIGMA(xm);
    VSIGMA(xm);
    return;
  }
  const uint32_t x = bits(xm);
  SpreadMemo::Slot& s = spread_memo.slot[(x * 0x9E3779B1u) >> (32 - SpreadMemo::kBits)];
  if (s.x == x && s.kstab == METPAR.KSTAB && s.setting == setting) {
    DSPSTA.SY = s.sy;
    DSPSTA.SZ = s.sz;
    return;
  }
  fresh_spreads(s, xm, x, setting);
}

}  // namespace

void ARROTV() {
  const double s = STKPAR.SINWD, c = STKPAR.COSWD;
  for (int32_t i = 1; i <= AREAWK.NVERT + 1; ++i) {
    const double x = AREAXY.XVERT[i], y = AREAXY.YVERT[i];
    AREASW.XROT[i] = r32(-(x * s + y * c));
    AREASW.YROT[i] = r32(x * c - y * s);
  }
}

namespace {

inline float cdf_from_table(float z) {
  const float w = sat32(10.0 * z + 40.0);
  // The range is tested before the conversion: z can be far outside the table
  // (and a NaN, which no comparison holds for, must not reach it either).
  if (w >= 79.0f) return 1.0f;
  if (!(w >= 1.0f)) return 0.0f;
  const int32_t i = static_cast<int32_t>(w);
  return r32(double(CDFTAB[i]) + (double(CDFTAB[i + 1]) - CDFTAB[i]) * (double(w) - i));
}

inline void lateral_cdf(float u, float v, float& z, float& p) {
  const float xm = sat32(1000.0 * u);
  area_spreads(xm);
  if (DSPSTA.SY < 1.0E-4f) DSPSTA.SY = 1.0E-4f;
  if (DSPSTA.SZ < 1.0E-4f) DSPSTA.SZ = 1.0E-4f;
  z = sat32(1000.0 * v / DSPSTA.SY);
  p = cdf_from_table(z);
}

}  // namespace

float table_cdf(float z) { return cdf_from_table(z); }

void LATCDF(float u, float v, float& z, float& p) { lateral_cdf(u, v, z, p); }

void SIDEVI(float u, float& v) {
  const int32_t a = AREAWK.ISIDE, b = a + 1;
  const double ua = AREAWK.UCLIP[a], va = AREAWK.VCLIP[a];
  v = r32((u - ua) * (double(AREAWK.VCLIP[b]) - va) / (double(AREAWK.UCLIP[b]) - ua) + va);
}

namespace {

// z at u on the current side, less the limit 4 * sign.
float edge_distance(int32_t sign, float u) {
  float v, z, p;
  SIDEVI(u, v);
  lateral_cdf(u, v, z, p);
  return r32(double(z) - double(kZEdge) * sign);
}

}  // namespace

void SIDZRO(int32_t sign, float u1, float u2, float tol, float& root) {
  float a = u1, b = u2;
  float fa = edge_distance(sign, a), fb = edge_distance(sign, b);
  if (double(fa) * fb > 0) {
    // No crossing between the ends (the callers never ask for one): the end
    // nearer the limit is the best the side offers.
    root = std::fabs(fa) < std::fabs(fb) ? a : b;
    return;
  }
  float c = b, fc = fb, d = 0, e = 0;
  for (int32_t iter = 1; iter <= 100; ++iter) {
    if (double(fb) * fc > 0) {
      c = a;
      fc = fa;
      d = r32(double(b) - a);
      e = d;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const float tol1 = r32(double(0.0002f) * std::fabs(double(b)) + 0.5 * tol);
    const float xm = r32(0.5 * (double(c) - b));
    if (std::fabs(xm) <= tol1 || fb == 0) {
      root = b;
      return;
    }
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const float s = r32(double(fb) / fa);
      float p, q;
      if (a == c) {
        p = r32(2.0 * xm * s);
        q = r32(1.0 - s);
      } else {
        q = r32(double(fa) / fc);
        const float r = r32(double(fb) / fc);
        p = r32(s * (2.0 * xm * q * (double(q) - r) - (double(b) - a) * (double(r) - 1.0)));
        q = r32((double(q) - 1.0) * (double(r) - 1.0) * (double(s) - 1.0));
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      // The two bounds of the interpolation step are compared as
      // evaluated, not stored.
      const double bound1 = 3.0 * xm * q - std::fabs(double(tol1) * q);
      const double bound2 = std::fabs(double(e) * q);
      if (2.0 * p < std::min(bound1, bound2)) {
        e = d;
        d = r32(double(p) / q);
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    if (std::fabs(d) > tol1) b = r32(double(b) + d);
    else b = r32(double(b) + (xm >= 0 ? double(tol1) : -double(tol1)));
    fb = edge_distance(sign, b);
  }
  root = b;
}

namespace {

// ARFUNC's body, for the trapezoid rule to take in its loop.
inline void area_integrand(float u, float& f) {
  float lat = 1.0f;
  if (!AREASW.SEGMOD) {
    float v, z;
    SIDEVI(u, v);
    lateral_cdf(u, v, z, lat);
  } else {
    const float xm = sat32(1000.0 * u);
    area_spreads(xm);
  }
  float g;
  ARVRTC(u, g);
  f = r32(double(lat) * g * 1000.0);
}

template <class Integrand>
inline void trapezoid(float a, float b, float& s, int32_t n, Integrand f) {
  if (n == 1) {
    float fa, fb;
    f(a, fa);
    f(b, fb);
    trap_prev = r32(0.5 * (double(b) - a) * (double(fa) + fb));
    trap_points = 1;
  } else {
    const float del = r32((double(b) - a) / trap_points);
    float x = r32(a + 0.5 * del);
    float sum = 0;
    for (int32_t i = 1; i <= trap_points; ++i) {
      float fx;
      f(x, fx);
      sum = r32(double(sum) + fx);
      x = r32(double(x) + del);
    }
    trap_prev = r32(0.5 * (trap_prev + (double(b) - a) * sum / trap_points));
    trap_points *= 2;
  }
  s = trap_prev;
}

}  // namespace

void ARFUNC(float u, float& f) { area_integrand(u, f); }

void TRAPRF(float a, float b, float& s, int32_t n, AreaIntegrand f) {
  if (!f || f == ARFUNC) trapezoid(a, b, s, n, area_integrand);
  else trapezoid(a, b, s, n, f);
}

void XTRAP0(const float* h, const float* s, int32_t k, float& y, float& dy) {
  // Neville's tableau at step factor 0: c and d are the corrections upwards
  // and downwards; the path starts at the pair nearest 0, and the last
  // correction added is the error estimate. Step m sets entries 0..k-m-1 of
  // both columns from the columns of step m - 1, which for the first step
  // are the estimates themselves (read in place, not copied); the path only
  // reads entries its step has set.
  std::array<float, 10> c, d;
  int32_t ns = 0;
  float dif = std::fabs(h[0]);
  for (int32_t i = 0; i < k; ++i) {
    const float dift = std::fabs(h[i]);
    if (dift < dif) {
      ns = i;
      dif = dift;
    }
  }
  y = s[ns--];
  dy = 0;
  const float* up = s;
  const float* down = s;
  for (int32_t m = 1; m < k; ++m) {
    for (int32_t i = 0; i < k - m; ++i) {
      const float ho = h[i], hp = h[i + m];
      const float w = r32(double(up[i + 1]) - down[i]);
      const float den = r32(double(w) / (double(ho) - hp));
      d[i] = r32(double(hp) * den);
      c[i] = r32(double(ho) * den);
    }
    up = c.data();
    down = d.data();
    dy = 2 * (ns + 1) < k - m ? c[ns + 1] : d[ns--];
    y = r32(double(y) + dy);
  }
}

void RMBINT(float a, float b, float& s, AreaIntegrand f) {
  constexpr int32_t kLevels = 10, kOrder = 5;
  // Level j sets h[j - 1] and est[j - 1] before anything reads them.
  std::array<float, kLevels> h, est;
  // The extrapolation to step factor 0 over the last k = min(j, kOrder)
  // estimates (XTRAP0's tableau) is built one diagonal per level: each entry
  // of the tableau depends on the estimates of its own range alone, and the
  // path to the result always runs down the diagonal of the newest estimate
  // (the step factors fall, so the newest is the one nearest 0). The
  // corrections up (c) and down (d) of the ranges that end at the newest
  // estimate, by length m, are worked out from the c of the shorter ranges
  // ending there and the d of the ranges ending at the estimate before;
  // every value is rounded as the tableau rounds it, in the same order.
  std::array<float, kOrder> c_new, d_new, d_prev;
  h[0] = 1.0f;
  TRAPRF(a, b, est[0], 1, f);
  float result = est[0];
  d_prev[0] = est[0];
  for (int32_t j = 2; j <= kLevels; ++j) {
    const int32_t n = j - 1;
    h[n] = r32(0.25 * h[n - 1]);
    TRAPRF(a, b, est[n], j, f);
    const int32_t k = std::min(j, kOrder);
    c_new[0] = d_new[0] = est[n];
    result = est[n];
    float dy = 0;
    for (int32_t m = 1; m < k; ++m) {
      const float ho = h[n - m], hp = h[n];
      const float w = r32(double(c_new[m - 1]) - d_prev[m - 1]);
      const float den = r32(double(w) / (double(ho) - hp));
      d_new[m] = r32(double(hp) * den);
      c_new[m] = r32(double(ho) * den);
      dy = d_new[m];
      result = r32(double(result) + dy);
    }
    d_prev = d_new;
    if (j >= 4 &&
        (std::fabs(dy) <= double(1.0E-4f) * std::fabs(result) || std::fabs(result) <= 1.0E-10f))
      break;
  }
  s = result;
}

void ARSIDE(float u1, float u2, float& s) {
  const int32_t i = AREAWK.ISIDE;
  const float z1 = AREAWK.YNORM[i], z2 = AREAWK.YNORM[i + 1];
  const int32_t plus = (z1 > kZEdge ? 1 : 0) + (z2 > kZEdge ? 2 : 0);
  const int32_t minus = (z1 < -kZEdge ? 1 : 0) + (z2 < -kZEdge ? 2 : 0);
  float rp = 0, rm = 0;
  if (plus == 1 || plus == 2) SIDZRO(+1, u1, u2, kMinSideU, rp);
  if (minus == 1 || minus == 2) SIDZRO(-1, u1, u2, kMinSideU, rm);

  auto beyond_edge = [](float beg, float end) {
    const int32_t n = ++SEGLST.NSEG;
    SEGLST.SEGBEG[n] = beg;
    SEGLST.SEGEND[n] = end;
  };
  s = 0;
  switch (plus * 4 + minus) {
    case 0: RMBINT(u1, u2, s); break;
    case 1: RMBINT(rm, u2, s); break;
    case 2: RMBINT(u1, rm, s); break;
    case 3: break;
    case 4:
      beyond_edge(u1, rp);
      RMBINT(rp, u2, s);
      break;
    case 6:
      beyond_edge(u1, rp);
      RMBINT(rp, rm, s);
      break;
    case 8:
      beyond_edge(rp, u2);
      RMBINT(u1, rp, s);
      break;
    case 9:
      beyond_edge(rp, u2);
      RMBINT(rm, rp, s);
      break;
    case 12: beyond_edge(u1, u2); break;
    default: break;  // one end cannot lie beyond both limits
  }
}

void SRTASC(int32_t n, float* a) {
  auto sift = [a](int32_t root, int32_t end) {
    const float v = a[root];
    int32_t j = 2 * root + 1;
    while (j <= end) {
      if (j < end && a[j] < a[j + 1]) ++j;
      if (!(v < a[j])) break;
      a[root] = a[j];
      root = j;
      j = 2 * root + 1;
    }
    a[root] = v;
  };
  if (n < 2) return;
  for (int32_t i = n / 2 - 1; i >= 0; --i) sift(i, n - 1);
  for (int32_t end = n - 1; end > 0; --end) {
    std::swap(a[0], a[end]);
    sift(0, end - 1);
  }
}

void ARINTV(float& total) {
  const int32_t n = SEGLST.NSEG;
  std::array<float, 12> ends{};
  std::array<int32_t, 6> dir{};
  for (int32_t k = 1; k <= n; ++k) {
    ends[2 * (k - 1)] = SEGLST.SEGBEG[k];
    ends[2 * (k - 1) + 1] = SEGLST.SEGEND[k];
  }
  SRTASC(2 * n, ends.data());
  for (int32_t k = 1; k <= n; ++k) {
    dir[k - 1] = 1;
    if (SEGLST.SEGBEG[k] > SEGLST.SEGEND[k]) {
      dir[k - 1] = -1;
      std::swap(SEGLST.SEGBEG[k], SEGLST.SEGEND[k]);
    }
    if (SEGLST.SEGBEG[k] == SEGLST.SEGEND[k]) dir[k - 1] = 0;
  }
  // Elementary intervals between neighbouring ends, with the net number of
  // times the boundary passes over them; opposite passes cancel.
  std::array<float, 11> kbeg{}, kend{};
  std::array<int32_t, 11> kcount{};
  int32_t kept = 0;
  for (int32_t i = 0; i + 1 < 2 * n; ++i) {
    const float a = ends[i], b = ends[i + 1];
    if (a == b) continue;
    int32_t count = 0;
    for (int32_t k = 1; k <= n; ++k)
      if (SEGLST.SEGBEG[k] <= a && SEGLST.SEGEND[k] >= b) count += dir[k - 1];
    if (count != 0) {
      kbeg[kept] = a;
      kend[kept] = b;
      kcount[kept] = count;
      ++kept;
    }
  }
  SEGLST.NSEG = kept;
  for (int32_t i = 1; i < kept; ++i) {
    if (kbeg[i] == kend[i - 1] && kcount[i] * kcount[i - 1] > 0) {
      kcount[i - 1] = 0;
      kbeg[i] = kbeg[i - 1];
    }
  }
  AREASW.SEGMOD = true;
  total = 0;
  for (int32_t i = 0; i < kept; ++i) {
    if (kcount[i] == 0) continue;
    float s;
    RMBINT(kbeg[i], kend[i], s);
    total = r32(double(total) + double(kcount[i]) * s);
  }
}

namespace {

// What an evaluation of the integral wrote besides CRES: the clipped points
// 1..np, their z and CDF when np >= 2 (and the spreads of the last point),
// the closing copy, ISIDE, NSEG and SEGMOD when the sides were integrated
// (`integrated`), and the intervals 1..appended of SEGLST.
struct AreaWrites {
  int32_t np = 0;
  bool integrated = false;
  int32_t appended = 0;
};
AreaWrites area_writes;

// The first steps of the integral: the receptor in the wind frame and the
// polygon clipped to the part at least kClipU upwind of it, in UCLIP and
// VCLIP; returns the number of points.
int32_t clip_polygon() {
  const double x = RECEPT.X, y = RECEPT.Y, sw = STKPAR.SINWD, cw = STKPAR.COSWD;
  const float xw = r32(-(x * sw + y * cw) / 1000.0);
  const float yw = r32((x * cw - y * sw) / 1000.0);

  int32_t np = 0;
  auto append = [&np](float u, float v) {
    ++np;
    AREAWK.UCLIP[np] = u;
    AREAWK.VCLIP[np] = v;
  };
  for (int32_t i = 1; i <= AREAWK.NVERT; ++i) {
    const float ua = r32(double(xw) - AREASW.XROT[i]);
    const float ub = r32(double(xw) - AREASW.XROT[i + 1]);
    const float va = r32(double(yw) - AREASW.YROT[i]);
    const float vb = r32(double(yw) - AREASW.YROT[i + 1]);
    if (ua >= kClipU) append(ua, va);
    if ((ua >= kClipU) != (ub >= kClipU))
      append(kClipU, r32(va + (double(kClipU) - ua) * (double(vb) - va) / (double(ub) - ua)));
  }
  return np;
}

// The integral as such: clipping, lateral terms, sides, full-width intervals.
void area_integral() {
  area_writes = AreaWrites{};
  const int32_t np = clip_polygon();
  area_writes.np = np;

  float sum = 0;
  if (np >= 2) {
    float zmin = kZEdge, zmax = -kZEdge;
    for (int32_t k = 1; k <= np; ++k) {
      LATCDF(AREAWK.UCLIP[k], AREAWK.VCLIP[k], AREAWK.YNORM[k], AREAWK.YCDF[k]);
      zmin = std::min(zmin, AREAWK.YNORM[k]);
      zmax = std::max(zmax, AREAWK.YNORM[k]);
    }
    if (zmin < kZEdge && zmax > -kZEdge) {
      area_writes.integrated = true;
      AREAWK.UCLIP[np + 1] = AREAWK.UCLIP[1];
      AREAWK.VCLIP[np + 1] = AREAWK.VCLIP[1];
      AREAWK.YNORM[np + 1] = AREAWK.YNORM[1];
      AREAWK.YCDF[np + 1] = AREAWK.YCDF[1];
      SEGLST.NSEG = 0;
      AREASW.SEGMOD = false;
      for (AREAWK.ISIDE = 1; AREAWK.ISIDE <= np; ++AREAWK.ISIDE) {
        const float u1 = AREAWK.UCLIP[AREAWK.ISIDE], u2 = AREAWK.UCLIP[AREAWK.ISIDE + 1];
        if (std::fabs(double(u1) - u2) > kMinSideU) {
          float side;
          ARSIDE(u1, u2, side);
          sum = r32(double(sum) + side);
        }
      }
      area_writes.appended = SEGLST.NSEG;
      if (SEGLST.NSEG > 0) {
        AREASW.SEGMOD = true;
        float full;
        ARINTV(full);
        sum = r32(double(sum) + full);
      }
    }
  }
  STKPAR.CRES = sat32(std::fabs(double(sum)) * DSPSTA.QFAC / DSPSTA.US);
}

// Whole integrals. The same integral recurs within a run: a discrete distance
// that is also a table distance, a coarse search point on a table distance, a
// distance the walk of the search comes back to. The key is the bit pattern of
// everything the integral reads: the receptor, the wind direction's sine and
// cosine, the vertices in the wind frame, the class and setting of the spread
// laws, and what the vertical term and CRES read (stable class, mixing height,
// release height, receptor height, QFAC, US). What a repeat gives back is
// everything the first evaluation wrote, and only that, so the records are
// left as a fresh evaluation would leave them: the clipped polygon is clipped
// again (a few operations on the same values), the rest is put back as kept.
//
// A run holds some ten thousand integrals, most of them never repeated, so
// every one is kept in few bytes: the key is split into the receptor distance
// and the rest (the context: one per direction and class, a few hundred in a
// run), and an entry is a few words in a list of words, found through a table
// of the distance's entries by context.
class AreaResults {
 public:
  // The key of the current state; false when the integral reads something
  // outside it (the spread laws without a setting leave SY and SZ as they
  // were, and the floor of LATCDF reads them).
  bool key(uint64_t& k) {
    const int32_t setting = OPTSW.RURAL ? 1 : OPTSW.URBAN ? 2 : 0;
    if (setting == 0 || AREAWK.NVERT < 0 || AREAWK.NVERT > 5) return false;
    Context c;
    size_t n = 0;
    auto put = [&](uint32_t v) { c.w[n++] = v; };
    put(bits(RECEPT.Y));
    put(bits(STKPAR.SINWD));
    put(bits(STKPAR.COSWD));
    put(uint32_t(AREAWK.NVERT));
    for (float v : AREASW.XROT) put(bits(v));
    for (float v : AREASW.YROT) put(bits(v));
    put(uint32_t(setting));
    put(uint32_t(METPAR.KSTAB));
    put(STBCLS.STABLE ? 1u : 0u);
    put(bits(PLMPAR.HEFF));
    put(bits(METPAR.ZI));
    put(bits(RECEPT.ZRCPT));
    put(bits(DSPSTA.QFAC));
    put(bits(DSPSTA.US));
    if (n != c.w.size()) return false;
    // Cleared before the context's number is taken, never between that
    // and keeping the entry.
    if (contexts_.size() >= kMaxEntries || entries_ >= kMaxEntries) clear();
    const uint32_t id = contexts_.emplace(c, uint32_t(contexts_.size())).first->second;
    k = uint64_t(id) << 32 | bits(RECEPT.X);
    return true;
  }

  // Puts back what the evaluation kept under k wrote; false when none is kept.
  bool replay(uint64_t k) {
    const uint32_t* w = find(k);
    if (!w) return false;
    const Counts n = unpack(w[kCounts]);
    if (clip_polygon() != n.np) return false;  // cannot happen: the same values
    STKPAR.CRES = as_float(w[0]);
    if (n.np >= 2) {
      DSPSTA.SY = as_float(w[1]);
      DSPSTA.SZ = as_float(w[2]);
    }
    if (n.vertical) {
      STKPAR.VVERT = as_float(w[3]);
      STKPAR.DECAY = as_float(w[4]);
    }
    if (n.trap) {
      trap_prev = as_float(w[5]);
      trap_points = int32_t(w[6]);
    }
    const uint32_t* p = w + kHeader;
    if (n.np >= 2) {
      for (int32_t i = 1; i <= n.np; ++i) AREAWK.YNORM[i] = as_float(*p++);
      for (int32_t i = 1; i <= n.np; ++i) AREAWK.YCDF[i] = as_float(*p++);
    }
    if (n.integrated) {
      const int32_t c = n.np + 1;
      AREAWK.UCLIP[c] = AREAWK.UCLIP[1];
      AREAWK.VCLIP[c] = AREAWK.VCLIP[1];
      AREAWK.YNORM[c] = AREAWK.YNORM[1];
      AREAWK.YCDF[c] = AREAWK.YCDF[1];
      AREAWK.ISIDE = n.iside;
      SEGLST.NSEG = n.nseg;
      AREASW.SEGMOD = n.segmod;
      for (int32_t i = 1; i <= n.appended; ++i) SEGLST.SEGBEG[i] = as_float(*p++);
      for (int32_t i = 1; i <= n.appended; ++i) SEGLST.SEGEND[i] = as_float(*p++);
    }
    return true;
  }

  // Keeps what the evaluation just made wrote: the AreaWrites of the
  // evaluation and whether the vertical term and the trapezoid rule ran.
  void keep(uint64_t k, const AreaWrites& aw, bool vertical, bool trap) {
    Counts n;
    n.np = aw.np;
    n.integrated = aw.integrated;
    n.appended = aw.appended;
    n.iside = AREAWK.ISIDE;
    n.nseg = SEGLST.NSEG;
    n.segmod = AREASW.SEGMOD;
    n.vertical = vertical;
    n.trap = trap;
    // Counts beyond the working lists (or beyond a field of the packed
    // word) are not kept.
    const int32_t last = n.integrated ? n.np + 1 : n.np;
    if (n.np < 0 || last >= int32_t(AREAWK.UCLIP.size()) || n.appended < 0 ||
        n.appended >= int32_t(SEGLST.SEGBEG.size()) || n.iside < 0 || n.iside > 15 || n.nseg < 0 ||
        n.nseg > 15)
      return;
    const uint32_t size =
        kHeader + (n.np >= 2 ? 2 * n.np : 0) + (n.integrated ? 2 * n.appended : 0);
    if (chunks_.empty() || used_ + size > kChunk) {
      chunks_.push_back(std::make_unique_for_overwrite<uint32_t[]>(kChunk));
      used_ = 0;
    }
    const uint32_t at = uint32_t(chunks_.size() - 1) * kChunk + used_;
    uint32_t* w = &chunks_.back()[used_];
    used_ += size;
    w[0] = bits(STKPAR.CRES);
    w[1] = bits(DSPSTA.SY);
    w[2] = bits(DSPSTA.SZ);
    w[3] = bits(STKPAR.VVERT);
    w[4] = bits(STKPAR.DECAY);
    w[5] = bits(trap_prev);
    w[6] = uint32_t(trap_points);
    w[kCounts] = pack(n);
    uint32_t* p = w + kHeader;
    if (n.np >= 2) {
      for (int32_t i = 1; i <= n.np; ++i) *p++ = bits(AREAWK.YNORM[i]);
      for (int32_t i = 1; i <= n.np; ++i) *p++ = bits(AREAWK.YCDF[i]);
    }
    if (n.integrated) {
      for (int32_t i = 1; i <= n.appended; ++i) *p++ = bits(SEGLST.SEGBEG[i]);
      for (int32_t i = 1; i <= n.appended; ++i) *p++ = bits(SEGLST.SEGEND[i]);
    }
    insert(k, at);
  }

 private:
  struct Context {
    std::array<uint32_t, 26> w;
    bool operator==(const Context& o) const { return w == o.w; }
  };
  // From the words that differ between contexts (the first vertices, the
  // class, the mixing height, the wind speed); equality compares them all.
  struct ContextHash {
    size_t operator()(const Context& c) const {
      uint64_t h = 0x9E3779B97F4A7C15ull;
      for (size_t i : {5, 6, 12, 13, 19, 22, 25}) h = (h ^ c.w[i]) * 0x100000001B3ull;
      return size_t(h ^ (h >> 29));
    }
  };
  struct Counts {
    int32_t np = 0, appended = 0, iside = 0, nseg = 0;
    bool integrated = false, segmod = false, vertical = false, trap = false;
  };
  static uint32_t pack(const Counts& n) {
    return uint32_t(n.np) | uint32_t(n.appended) << 4 | uint32_t(n.iside) << 8 |
           uint32_t(n.nseg) << 12 | uint32_t(n.integrated) << 16 | uint32_t(n.segmod) << 17 |
           uint32_t(n.vertical) << 18 | uint32_t(n.trap) << 19;
  }
  static Counts unpack(uint32_t v) {
    Counts n;
    n.np = int32_t(v & 15);
    n.appended = int32_t(v >> 4 & 15);
    n.iside = int32_t(v >> 8 & 15);
    n.nseg = int32_t(v >> 12 & 15);
    n.integrated = v >> 16 & 1;
    n.segmod = v >> 17 & 1;
    n.vertical = v >> 18 & 1;
    n.trap = v >> 19 & 1;
    return n;
  }
  static float as_float(uint32_t b) {
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
  }
  // The entries of one receptor distance: a table by context number, each
  // place the number plus one (0 marks a free place) beside the entry's
  // place in the words. A run evaluates all its contexts at one distance
  // before the next, so the table of the distance at hand stays close.
  struct Row {
    std::vector<uint64_t> slots;
    uint32_t used = 0;
  };
  const uint32_t* word(uint32_t at) const { return &chunks_[at / kChunk][at % kChunk]; }
  Row* row(uint32_t x, bool make) {
    if (last_row_ && last_x_ == x) return last_row_;
    const auto it = rows_.find(x);
    Row* r = it != rows_.end() ? &it->second : make ? &rows_[x] : nullptr;
    if (r) {
      last_x_ = x;
      last_row_ = r;
    }
    return r;
  }
  const uint32_t* find(uint64_t k) {
    Row* r = row(uint32_t(k), false);
    if (!r || r->slots.empty()) return nullptr;
    const uint32_t id = uint32_t(k >> 32) + 1;
    const size_t mask = r->slots.size() - 1;
    for (size_t i = id & mask;; i = (i + 1) & mask) {
      const uint64_t e = r->slots[i];
      if (e == 0) return nullptr;
      if (uint32_t(e >> 32) == id) return word(uint32_t(e));
    }
  }
  void insert(uint64_t k, uint32_t at) {
    Row& r = *row(uint32_t(k), true);
    if (4 * (r.used + 1) > 3 * r.slots.size()) {  // at most three quarters full
      std::vector<uint64_t> old;
      old.swap(r.slots);
      r.slots.assign(std::max<size_t>(64, 2 * old.size()), 0);
      for (uint64_t e : old)
        if (e != 0) place(r, e);
    }
    place(r, ((k >> 32) + 1) << 32 | at);
    ++r.used;
    ++entries_;
  }
  static void place(Row& r, uint64_t e) {
    const size_t mask = r.slots.size() - 1;
    size_t i = size_t(e >> 32) & mask;
    while (r.slots[i] != 0) i = (i + 1) & mask;
    r.slots[i] = e;
  }
  void clear() {
    contexts_.clear();
    rows_.clear();
    last_row_ = nullptr;
    chunks_.clear();
    entries_ = 0;
    used_ = 0;
  }

  // Header words: CRES, SY, SZ, VVERT, DECAY, the trapezoid estimate and
  // point count, the packed counts.
  static constexpr uint32_t kHeader = 8, kCounts = 7;
  static constexpr uint32_t kChunk = 1 << 14;  // words
  // The largest area run asks for some tens of thousands of integrals; past
  // this many contexts or entries the lists start again, which only costs
  // repeats.
  static constexpr size_t kMaxEntries = 1 << 17;
  std::unordered_map<Context, uint32_t, ContextHash> contexts_;
  std::unordered_map<uint32_t, Row> rows_;  // by the receptor distance's bits
  Row* last_row_ = nullptr;
  uint32_t last_x_ = 0;
  std::vector<std::unique_ptr<uint32_t[]>> chunks_;
  size_t entries_ = 0;
  uint32_t used_ = 0;
};
AreaResults area_results;

}  // namespace

void ARCONC() {
  uint64_t key;
  if (!area_results.key(key)) {
    area_integral();
    return;
  }
  if (area_results.replay(key)) return;
  // Whether the vertical term and the trapezoid rule ran shows in DECAY (set
  // to 1 by ARVRTC, read by nothing in the integral before that) and in the
  // point count (1 or more after any TRAPRF, read only by a refinement that
  // follows one): both start from 0 here and get their old values back when
  // they stay 0.
  const float decay_before = STKPAR.DECAY;
  const float trap_prev_before = trap_prev;
  const int32_t trap_points_before = trap_points;
  STKPAR.DECAY = 0.0f;
  trap_points = 0;
  area_integral();
  const bool vertical = STKPAR.DECAY != 0.0f;
  if (!vertical) STKPAR.DECAY = decay_before;
  const bool trap = trap_points != 0;
  if (!trap) {
    trap_prev = trap_prev_before;
    trap_points = trap_points_before;
  }
  area_results.keep(key, area_writes, vertical, trap);
}

}  // namespace tv
