#include "physics/sigmas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "io/io.h"
#include "physics/plume_rise.h"
#include "state.h"

namespace tv {

namespace {

// Tables indexed by KSTAB - 1 (classes A to F).

// Rural sigma-y half-angle, degrees: c - d ln(x km).
constexpr std::array<float, 6> kSyC{24.1667f, 18.333f, 12.5f, 8.333f, 6.25f, 4.1667f};
constexpr std::array<float, 6> kSyD{2.5334f, 1.8096f, 1.0857f, 0.72382f, 0.54287f, 0.36191f};
// Urban sigma-y factors, m per km.
constexpr std::array<float, 6> kSyUrban{320.0f, 320.0f, 220.0f, 160.0f, 110.0f, 110.0f};

// Inverse of the rural sigma-y power law and the urban virtual-distance factors.
constexpr std::array<float, 6> kVDYRP{
    0.004781486f, 0.006474168f, 0.009684292f, 0.014649868f, 0.019584803f, 0.029481132f};
constexpr std::array<float, 6> kVDYRQ{
    1.1235955f, 1.1086475f, 1.0905125f, 1.0881393f, 1.0857763f, 1.0881393f};
// These are the urban coefficients of HSIGMA and VSIGMA per metre instead of per km: 320 becomes
// 0.32 and 0.3 becomes 0.0003. Change both sets together, or the inverse no longer undoes the law.
constexpr std::array<float, 6> kVDYUA{0.32f, 0.32f, 0.22f, 0.16f, 0.11f, 0.11f};
constexpr std::array<float, 6> kVDZUA{0.24f, 0.24f, 0.20f, 0.14f, 0.08f, 0.08f};
constexpr std::array<float, 6> kVDZUB{0.001f, 0.001f, 0.0f, 0.0003f, 0.0015f, 0.0015f};

// Rural sigma-z = a x^b for lower < x <= upper (km).
struct SzRow {
  float lower, upper, a, b;
};
constexpr SzRow kSzA[] = {{0.0f, 0.10f, 122.8f, 0.9447f}, {0.10f, 0.15f, 158.08f, 1.0542f},
    {0.15f, 0.20f, 170.22f, 1.0932f}, {0.20f, 0.25f, 179.52f, 1.1262f},
    {0.25f, 0.30f, 217.41f, 1.2644f}, {0.30f, 0.40f, 258.89f, 1.4094f},
    {0.40f, 0.50f, 346.75f, 1.7283f}, {0.50f, 100.0f, 453.85f, 2.1166f}};
constexpr SzRow kSzB[] = {{0.0f, 0.20f, 90.673f, 0.93198f}, {0.20f, 0.40f, 98.483f, 0.98332f},
    {0.40f, 100.0f, 109.30f, 1.0971f}};
constexpr SzRow kSzC[] = {{0.0f, 100.0f, 61.141f, 0.91465f}};
constexpr SzRow kSzD[] = {{0.0f, 0.30f, 34.459f, 0.86974f}, {0.30f, 1.0f, 32.093f, 0.81066f},
    {1.0f, 3.0f, 32.093f, 0.64403f}, {3.0f, 10.0f, 33.504f, 0.60486f},
    {10.0f, 30.0f, 36.650f, 0.56589f}, {30.0f, 100.0f, 44.053f, 0.51179f}};
constexpr SzRow kSzE[] = {{0.0f, 0.10f, 24.260f, 0.83660f}, {0.10f, 0.30f, 23.331f, 0.81956f},
    {0.30f, 1.0f, 21.628f, 0.75660f}, {1.0f, 2.0f, 21.628f, 0.63077f},
    {2.0f, 4.0f, 22.534f, 0.57154f}, {4.0f, 10.0f, 24.703f, 0.50527f},
    {10.0f, 20.0f, 26.970f, 0.46713f}, {20.0f, 40.0f, 35.420f, 0.37615f},
    {40.0f, 100.0f, 47.618f, 0.29592f}};
constexpr SzRow kSzF[] = {{0.0f, 0.20f, 15.209f, 0.81558f}, {0.20f, 0.70f, 14.457f, 0.78407f},
    {0.70f, 1.0f, 13.953f, 0.68465f}, {1.0f, 2.0f, 13.953f, 0.63227f},
    {2.0f, 3.0f, 14.823f, 0.54503f}, {3.0f, 7.0f, 16.187f, 0.46490f},
    {7.0f, 15.0f, 17.836f, 0.41507f}, {15.0f, 30.0f, 22.651f, 0.32681f},
    {30.0f, 60.0f, 27.074f, 0.27436f}, {60.0f, 100.0f, 34.219f, 0.21716f}};

struct SzTable {
  const SzRow* rows;
  int count;
};
constexpr SzTable kSzRural[] = {{kSzA, 8}, {kSzB, 3}, {kSzC, 1}, {kSzD, 6}, {kSzE, 9}, {kSzF, 10}};

// KSTAB must be 1 to 6, as the result directly indexes tables of six entries.
int cls() { return METPAR.KSTAB - 1; }

// The rural sigma-z row of the class for a distance (km). A distance on a
// bound belongs to the row below it; the last row also serves everything
// beyond 100 km.
inline const SzRow& sz_row(float XKM) {
  const SzTable& t = kSzRural[cls()];
  int i = 0;
  while (i < t.count - 1 && t.rows[i].upper < XKM) ++i;
  return t.rows[i];
}

// Positive root of a^2 x^2 - b s x - s = 0: the distance (m) at which the law
// a x / sqrt(1 + b x) reaches the spread whose square is s.
float urban_inverse(double a, double b, double s) {
  return sat32((b * s + std::sqrt((b * b * s + 4.0 * a * a) * s)) / (2.0 * a * a));
}

}  // namespace

void HSIGMA(float XARG) {
  const double x = r32(0.001f * double(XARG));  // km
  const int k = cls();
  if (OPTSW.RURAL) {
    const float th = r32((kSyC[k] - kSyD[k] * std::log(x)) * double(0.017453292f));
    DSPSTA.SY = sat32(465.11627f * x * std::tan(double(th)));
  } else if (OPTSW.URBAN) {
    DSPSTA.SY = sat32(kSyUrban[k] * x / std::sqrt(1.0 + 0.4f * x));
  }
}

void VSIGMA(float XARG) {
  const double x = r32(0.001f * double(XARG));  // km
  if (OPTSW.RURAL) {
    const SzRow& r = sz_row(float(x));
    DSPSTA.SZ = sat32(r.a * std::pow(x, double(r.b)));
  } else if (OPTSW.URBAN) {
    switch (METPAR.KSTAB) {
      case 1:
      case 2: DSPSTA.SZ = sat32(240.0 * x * std::sqrt(1.0 + x)); break;
      case 3: DSPSTA.SZ = sat32(200.0 * x); break;
      case 4: DSPSTA.SZ = sat32(140.0 * x / std::sqrt(1.0 + 0.3f * x)); break;
      default: DSPSTA.SZ = sat32(80.0 * x / std::sqrt(1.0 + 1.5 * x)); break;
    }
  }
}

void VSGCOF(float XKM, float& A, float& B, float& XMIN, float& XMAX) {
  const SzRow& r = sz_row(XKM);
  A = r.a;
  B = r.b;
  XMIN = r.lower;
  XMAX = r.upper;
}

void VIRTDY() {
  const int k = cls();
  const double syinit = STKPAR.SYINIT;
  if (OPTSW.RURAL) {
    PLMPAR.XVOFY = sat32(1000.0 * std::pow(kVDYRP[k] * syinit, double(kVDYRQ[k])));
  } else if (OPTSW.URBAN) {
    const float s = sat32(syinit * syinit);
    PLMPAR.XVOFY = urban_inverse(kVDYUA[k], 0.0004f, s);
  }
}

void VIRTDZ(float XOFF) {
  auto& p = PLMPAR;
  const double szinit = STKPAR.SZINIT;
  if (STKPAR.SZINIT <= 0.01f) {
    p.XVOFZ = 0.0f;
    return;
  }
  const int k = cls();
  if (OPTSW.RURAL) {
    // Fixed-point search: the coefficients must be those of the row that
    // holds the total distance, virtual distance plus offset.
    const double xo = sat32(0.001f * double(XOFF));
    std::array<float, 7> z{};  // z[1] .. z[6]
    z[1] = 0.01f;
    for (int i = 1; i <= 5; ++i) {
      float a, b, lower, upper;
      VSGCOF(sat32(z[i] + xo), a, b, lower, upper);
      z[i + 1] = sat32(std::pow(szinit / a, 1.0 / b));
      const double total = z[i + 1] + xo;
      if (lower <= total && total <= upper) {
        p.XVOFZ = sat32(1000.0 * z[i + 1]);
        return;
      }
    }
    p.XVOFZ = sat32(1000.0 * std::min(z[5], z[6]));
  } else if (OPTSW.URBAN) {
    const double a = kVDZUA[k], b = kVDZUB[k];
    const float s = sat32(szinit * szinit);
    switch (METPAR.KSTAB) {
      case 1:
      case 2:
        // The A-B law squared: x^3 + x^2 / b - s / (a^2 b) = 0.
        CUBIC(
            sat32(1.0 / b), 0.0f, sat32(-(s / (a * a * b))), sat32(4.0 * szinit), 1.0e-4f, p.XVOFZ);
        break;
      case 3: p.XVOFZ = sat32(szinit / a); break;
      default: p.XVOFZ = urban_inverse(a, b, s); break;
    }
  }
}

void BIDSIG() {
  auto& p = PLMPAR;
  if (!PHYSW.WAKE && !OPTSW.TRNMOD) {
    // Without wake the plume height driver leaves DHX alone: make it current.
    if (RECEPT.X < p.XFR) {
      TRNRIS(RECEPT.X);
    } else {
      p.DHX = p.DHFIN;
    }
  }
  p.SGBID = r32(p.DHX / 3.5);
  const double sg2 = sat32(double(p.SGBID) * p.SGBID);
  const double sy = DSPSTA.SY, sz = DSPSTA.SZ;
  DSPSTA.SY = sat32(std::sqrt(sy * sy + sg2));
  DSPSTA.SZ = sat32(std::sqrt(sz * sz + sg2));
}

void VLSIGM() {
  const double x = RECEPT.X;
  VIRTDY();
  HSIGMA(r32(x + PLMPAR.XVOFY));
  VIRTDZ(RECEPT.X);
  VSIGMA(r32(x + PLMPAR.XVOFZ));
  if (DSPSTA.SZ > 5000.0f) DSPSTA.SZ = 5000.0f;
}

void CUBIC(float A, float B, float C, float Z0, float TOL, float& ZROOT) {
  const double a = A, b = B, c = C;
  std::array<float, 26> z{};  // iterates z[1] .. z[25]
  z[1] = Z0;
  for (int i = 1; i <= 24; ++i) {
    const double zi = z[i];
    const double z2 = zi * zi;
    const float f = sat32(z2 * a + zi * b + c + zi * z2);
    const float fp = sat32(2.0 * a * zi + 3.0 * z2 + b);
    z[i + 1] = sat32(zi - double(f) / fp);
    if (std::fabs(double(z[i + 1]) - zi) <= TOL) {
      ZROOT = z[i + 1];
      return;
    }
  }
  io::write_list(io::REPORT, {"NO CONVERGENCE IN SUBROUTINE CUBIC"});
  ZROOT = sat32(0.5 * (double(z[24]) + z[25]));
}

}  // namespace tv
