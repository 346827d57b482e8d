// The meteorology loop works a point or flare source's weather case out at the
// first distance and takes it at the others. A case may only be taken while
// every value it was worked out from is the same: each row changes one of them
// between two distances, and the record at the second distance must be, bit
// for bit, the one the loop gives when it meets the changed value first.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "../physics/reference_stack.h"
#include "drivers/maxmet.h"
#include "state.h"

namespace {

using namespace tv;

// The set-ups the rows start from: the reference stack (rural, full
// meteorology), a shorter and slower stack beside a building whose wake it
// meets (Schulman-Scire), and gas as warm as the air in class F alone (a
// stable rise by momentum).
enum class Base { Stack, Building, ColdGasClassF };

void source(Base base) {
  test::reference_stack();
  RUNSW.POINT = true;
  SRCPAR.Q = 40.0f;
  METPAR.HANE = 10.0f;
  METPAR.UINP = 1.0f;
  METPAR.NSTAB = 6;
  for (int k = 1; k <= 6; ++k) ARRAYS.KST[k] = k;
  SRCPAR.HB = SRCPAR.BDIAG = 0.0f;
  if (base == Base::Building) {
    STKPAR.HS = 30.0f;
    STKPAR.VS = 5.0f;
    STKPAR.TS = 350.0f;
    SRCPAR.HB = 25.0f;
    SRCPAR.BDIAG = 44.72136f;  // sides of 20 m and 40 m
  }
  if (base == Base::ColdGasClassF) {
    STKPAR.TS = METPAR.TA;
    METPAR.NSTAB = 1;
    ARRAYS.KST[1] = 6;
  }
  test::set_fluxes();
}

struct Record {
  uint32_t conc, uref, us, he, zi, sy, sz;
  int32_t kst, idw;
  bool operator==(const Record&) const = default;
};

Record record_at(float x) {
  RECEPT.X = x;
  MAXMET();
  const ResultRecord& r = MAXREC.RECCON;
  auto b = [](float v) { return std::bit_cast<uint32_t>(v); };
  return {
      b(r.RCONC), b(r.RUREF), b(r.RUSTK), b(r.RHE), b(r.RZI), b(r.RSY), b(r.RSZ), r.RKST, r.RIDW};
}

TEST(WeatherCaseStore, ACaseIsTakenOnlyWhileWhatItReadIsTheSame) {
  struct Case {
    const char* what;
    Base base;
    void (*change)();
    float x2;
  };
  const Case cases[] = {
      {"stack height", Base::Stack, [] { STKPAR.HS = 80.0f; }, 1500.0f},
      {"diameter (and fluxes)", Base::Stack, [] { STKPAR.DS = 3.0f, test::set_fluxes(); }, 1500.0f},
      {"exit velocity (and fluxes)", Base::Stack, [] { STKPAR.VS = 25.0f, test::set_fluxes(); },
          1500.0f},
      {"gas temperature (and fluxes)", Base::Stack, [] { STKPAR.TS = 500.0f, test::set_fluxes(); },
          1500.0f},
      {"air temperature (and fluxes)", Base::Stack, [] { METPAR.TA = 260.0f, test::set_fluxes(); },
          1500.0f},
      {"buoyancy flux alone", Base::Stack, [] { PLMPAR.FB = 1.0e-10f; }, 1500.0f},
      {"momentum flux alone", Base::ColdGasClassF, [] { PLMPAR.FM = 2.0f * PLMPAR.FM; }, 8000.0f},
      {"anemometer height", Base::Stack, [] { METPAR.ZREF = 30.0f; }, 1500.0f},
      {"anemometer height, KALMO 2 mixing height", Base::Stack,
          [] { METPAR.IKALMO = 1, METPAR.HANE = 30.0f; }, 1500.0f},
      {"urban setting", Base::Stack, [] { OPTSW.RURAL = false, OPTSW.URBAN = true; }, 1500.0f},
      {"building height", Base::Building, [] { SRCPAR.HB = 20.0f; }, 1500.0f},
      {"building width", Base::Building, [] { SRCPAR.BDIAG = 22.36068f; }, 1500.0f},
      {"building gone", Base::Building, [] { SRCPAR.HB = 0.0f, SRCPAR.BDIAG = 0.0f; }, 1500.0f},
      // Nothing changes but the distance: the case of a wind below 2 m/s is
      // one of 2 m/s there.
      {"beyond 50 km the slowest winds are 2 m/s", Base::ColdGasClassF, nullptr, 60000.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The loop meets the changed value first.
    forget_weather_cases();
    source(c.base);
    if (c.change) c.change();
    const Record fresh = record_at(c.x2);
    // The loop has worked the cases out with the old value at 1000 m.
    forget_weather_cases();
    source(c.base);
    const Record unchanged = record_at(1000.0f);
    if (c.change) c.change();
    const Record taken = record_at(c.x2);
    EXPECT_EQ(taken, fresh);
    EXPECT_GT(unchanged.conc, 0u);
    // The change matters to the record (the row tests something).
    if (!c.change) continue;
    source(c.base);
    forget_weather_cases();
    EXPECT_FALSE(record_at(c.x2) == fresh);
  }
}

}  // namespace
