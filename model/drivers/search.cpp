/*
 * Refines a table maximum by running EVALUATE at trial distances placed in RECEPT.X and reading
 * each result from MAXREC.RECCON. A scan around the table distance picks the start, then a
 * shrinking walk closes in on the peak. TABCON must already hold the table's record, and SRCHST
 * carries the step and class limit that MAXMET reads.
 */
#include "drivers/search.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "drivers/maxmet.h"
#include "io/io.h"
#include "state.h"

namespace tv {

void (*EVALUATE)() = MAXMET;

namespace {

// Offsets relative to the table distance: from 1000 m the scan covers 50 m to 1500 m.
constexpr std::array<float, 25> SRCF25{-0.95f, -0.90f, -0.85f, -0.80f, -0.75f, -0.70f, -0.65f,
    -0.60f, -0.55f, -0.50f, -0.45f, -0.40f, -0.35f, -0.30f, -0.25f, -0.20f, -0.15f, -0.10f, -0.05f,
    0.05f, 0.10f, 0.20f, 0.30f, 0.40f, 0.50f};
constexpr std::array<float, 12> SRCF12{
    -0.75f, -0.50f, -0.25f, -0.10f, 0.10f, 0.25f, 0.50f, 0.75f, 1.0f, 2.0f, 5.0f, 10.0f};

// The evaluation the walk compares with.
struct Tracked {
  float conc;
  float dist;
  int32_t cls;
};

// The search of both variants: `area` selects the area-source points (its
// coarse factors, no 1 m floor, first step always outward).
void search(bool area, float& XMAXC, float& CMAXI, float& XMAXI, float& XMIN) {
  ResultRecord& R = MAXREC.RECCON;
  const ResultRecord& T = MAXREC.TABCON;
  float& DELX = SRCHST.DELX;
  float& X = RECEPT.X;
  auto floor_1m = [area](float& x) {
    if (!area && x < 1.0f) x = 1.0f;
  };

  if (T.RCONC == 0.0f) {
    CMAXI = 0.0f;
    XMAXI = XMAXC;
    R.RKST = T.RKST;
    return;
  }
  Tracked tr{T.RCONC, XMAXC, T.RKST};

  const std::span<const float> factors =
      area ? std::span<const float>(SRCF12) : std::span<const float>(SRCF25);
  for (size_t K = 0; K < factors.size(); ++K) {
    // A negative step keeps MAXMET from skipping classes at the first point; zero allows it again.
    DELX = (K == 0) ? -1.0f : 0.0f;
    X = sat32(XMAXC + double(factors[K]) * XMAXC);
    floor_1m(X);
    EVALUATE();
    if (R.RCONC > tr.conc && X >= XMIN) tr = {R.RCONC, X, R.RKST};
  }

  X = tr.dist;
  // Ten times the first step and opposite in sign, since the loop scales before moving: 100 gives
  // -10, then +1, and -0.1 ends the walk.
  DELX = (X <= 1000.0f) ? 100.0f : (X <= 10000.0f) ? 1000.0f : 10000.0f;
  if (area || X == XMIN) DELX = -DELX;
  int32_t count = 1;
  bool first_step = true;
  CMAXI = tr.conc;
  XMAXI = tr.dist;

  for (;;) {
    // Reverse and shrink the step; below 1 m the maximum is found.
    DELX = r32(-0.1f * double(DELX));
    if (std::fabs(DELX) < 1.0f) break;
    for (;;) {
      X = r32(double(X) + DELX);
      floor_1m(X);
      if (first_step) {
        // Drops the class left by the scan's last point, so the first step skips none.
        SRCHST.KSKIP1 = 0;
        first_step = false;
      }
      EVALUATE();
      ++count;
      if (count > 50) {
        if (XMAXI < XMIN) {
          CMAXI = T.RCONC;
          XMAXI = XMAXC;
          R.RKST = T.RKST;
        } else {
          io::write_list(io::CONSOLE, {"ITERATION STOPPED AT 50 - MAX NOT FOUND!!!"});
          io::write_list(io::REPORT);
          io::write_list(io::REPORT, {"ITERATION STOPPED AT 50 - MAX NOT FOUND!!!"});
        }
        return;
      }
      if (R.RCONC >= tr.conc) {
        CMAXI = R.RCONC;
        XMAXI = X;
        tr = {R.RCONC, X, R.RKST};
        if (X > 50000.0f) return;
        // Further inward steps would be floored back to 1 m and tie until the count ran out.
        if (X == 1.0f) goto finish;
        continue;
      }
      // Fall: the previous evaluation is the maximum so far.
      CMAXI = tr.conc;
      XMAXI = tr.dist;
      const int32_t fallen_class = R.RKST;
      R.RKST = tr.cls;
      // The walk turns back from the fallen point, so its lower value is what the next step must
      // match.
      tr = {R.RCONC, X, fallen_class};
      break;
    }
  }
finish:
  // A peak nearer than XMIN gives way to the table's own maximum.
  if (XMAXI < XMIN) {
    CMAXI = T.RCONC;
    XMAXI = XMAXC;
    R.RKST = T.RKST;
  }
}

}  // namespace

void XMXCON(float& XMAXC, float& CMAXI, float& XMAXI, float& XMIN) {
  search(false, XMAXC, CMAXI, XMAXI, XMIN);
}

void XMXCAR(float& XMAXC, float& CMAXI, float& XMAXI, float& XMIN) {
  search(true, XMAXC, CMAXI, XMAXI, XMIN);
}

}  // namespace tv
