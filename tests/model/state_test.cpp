#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "state.h"

// The dialogue relies on every field starting at zero ("/" keeps the old value).
TEST(State, StartsAtZeroAndResets) {
  tv::SRCPAR.Q = 5.0f;
  tv::CHRVAR.TITLE.assign("X");
  tv::reset_state();
  EXPECT_EQ(tv::SRCPAR.Q, 0.0f);
  EXPECT_EQ(tv::CHRVAR.TITLE.str(), std::string(79, ' '));
  EXPECT_EQ(tv::CHRVAR.VERSN.str(), "96043");
  EXPECT_EQ(tv::IOUNIT.IOUT, 9);
}

// Saturated rounding: beyond the 32-bit range the largest finite value of the
// sign; within it exactly the plain rounding, so ordinary values do not change.
TEST(State, SaturatedRoundingToThirtyTwoBits) {
  struct Case {
    double v;
    float want;
  } cases[] = {
      {1e300, FLT_MAX},
      {-1e300, -FLT_MAX},
      {HUGE_VAL, FLT_MAX},
      {-HUGE_VAL, -FLT_MAX},
      {3.0E38 * 1.0E6, FLT_MAX},
      {double(FLT_MAX), FLT_MAX},
      {-double(FLT_MAX), -FLT_MAX},
      {1.5, 1.5f},
      {0.1, tv::r32(0.1)},
      {-0.1, tv::r32(-0.1)},
      {1e-50, 0.0f},
      {0.0, 0.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(tv::sat32(c.v), c.want) << c.v;
  // Just above the largest value yet still rounding down to it: both agree.
  const double edge = double(FLT_MAX) * (1.0 + 0x1p-25);
  EXPECT_EQ(tv::sat32(edge), tv::r32(edge));
}
