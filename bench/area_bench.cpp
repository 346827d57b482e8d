// Times the area-source integration: one evaluation is one ARROTV + ARCONC for
// a receptor and a direction, as the direction search of the meteorology loop
// makes them. The set covers rural and urban classes, areas from 50 m to 2 km,
// aspect ratios 1 to 10, receptors from the centre to 20 half lengths away and
// every whole direction from 0 to 45 degrees.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "area_case.h"
#include "physics/area_integration.h"
#include "state.h"

using namespace tv;
using namespace tv::test;

int main() {
  long evaluations = 0;
  double checksum = 0;
  const auto start = std::chrono::steady_clock::now();
  for (bool rural : {true, false})
    for (int32_t k = 1; k <= 6; ++k)
      for (float L : {50.0f, 300.0f, 2000.0f})
        for (float aspect : {1.0f, 2.0f, 5.0f, 10.0f})
          for (float xr : {0.0f, 0.5f, 1.0f, 2.0f, 5.0f, 20.0f}) {
            area_case(k, rural, 5.0f, -1.0f);
            const float X = r32(xr * 0.5 * L);
            for (int32_t d = 0; d <= 45; ++d) {
              rectangle(L, L / aspect, float(d));
              checksum += area_conc(X);
              ++evaluations;
            }
          }
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "area integration: %ld evaluations in %.3f s, %.0f evaluations per second (checksum %.6g)\n",
      evaluations, s, evaluations / s, checksum);
}
