/*
 * Writes shared report lines to both outputs and loads the fixed stable weather into the shared
 * state that the plume routines read.
 */
#include "procedures/common.h"

#include <cmath>

#include "io/io.h"
#include "state.h"

namespace tv {

void both(const char* format, const fmt::Items& items) {
  io::write(io::CONSOLE, format, items);
  io::write(io::REPORT, format, items);
}

void stable_case(int32_t KSTAB, float DTHDZ) {
  DSPSTA.US = 2.5f;
  METPAR.KSTAB = KSTAB;
  PLMPAR.DTHDZ = DTHDZ;
  // Without a gradient or an air temperature the stability parameter becomes a tiny positive
  // number, so it can still serve as a divisor.
  if (PLMPAR.DTHDZ > 0.0f && METPAR.TA != 0.0f) {
    METPAR.SPAR = r32(9.80616f * double(PLMPAR.DTHDZ) / METPAR.TA);
    METPAR.SQRTS = r32(std::sqrt(double(METPAR.SPAR)));
  } else {
    METPAR.SPAR = METPAR.SQRTS = 1.0E-10f;
  }
  PHYSW.WAKE = PHYSW.WAKESS = false;
  OPTSW.BIDOFF = OPTSW.TIPOFF = false;
  STBCLS.STABLE = true;
  STBCLS.UNSTAB = STBCLS.NEUTRL = false;
  OPTSW.RECOMP = true;
}

}  // namespace tv
