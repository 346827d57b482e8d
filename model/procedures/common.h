// Pieces shared by the model's procedures: a report line that also goes to the
// console, and the fixed stable case that the fumigation and complex-terrain
// procedures evaluate their plume in.
#pragma once

#include <cstdint>

#include "format/format.h"

namespace tv {

// Formatted write to the console, then the same to the report.
void both(const char* format, const fmt::Items& items = {});

// Sets class KSTAB with the potential temperature gradient DTHDZ (and its
// stability parameter), US = 2.5 m/s, no wake, no tip-downwash or
// buoyancy-induced-dispersion switches, the stable class group, and asks for a
// new final rise. TRNMOD and ZT are the caller's.
void stable_case(int32_t KSTAB, float DTHDZ);

}  // namespace tv
