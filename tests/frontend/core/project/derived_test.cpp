/*
 * Checks the rounding rules on tables of edge values, then the derived dimensions, flow and
 * velocity, which come back already rounded to four or two decimals, or as nullopt for the
 * out-of-range inputs tried here.
 */
#include "project/derived.h"

#include <gtest/gtest.h>

namespace fe {
namespace {

TEST(FourDecimals, NoDigitBeforeThePointAndHalvesAwayFromZero) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.465116, ".4651"},
      {0, ".0000"},
      {10, "10.0000"},
      {11.627906976744, "11.6279"},
      {0.03125, ".0313"},   // an exact half goes up
      {0.99996, "1.0000"},  // the carry reaches the units
      {9999.99996, "10000.0000"},
      {0.00004, ".0000"},
      {123456.78901, "123456.7890"},
  };
  for (const auto& c : cases) EXPECT_EQ(FourDecimals(c.value), c.text) << c.value;
}

TEST(RoundedToTwoDecimals, TwoDecimalsOrTenSignificantDigits) {
  struct Case {
    double value, rounded;
  } cases[] = {
      {4098.297638660078, 4098.3},
      {1.4494771431110025, 1.45},
      {0.125, 0.13},
      {-0.125, -0.13},
      {0.004, 0},
      {99999999.996, 100000000},
      {123456789.126, 123456789.1},  // 10 digits: the second decimal goes
      {12345678901.4, 12345678900},
      {-999999.9, -999999.9},
  };
  // Compared without a tolerance: the result must be the very double the literal names.
  for (const auto& c : cases) EXPECT_EQ(RoundedToTwoDecimals(c.value), c.rounded) << c.value;
}

TEST(DerivedDimensions, NothingOutsideTheirInputs) {
  // 10 / 4.3 = 2.32558, and with false 10 / 2.15 = 4.65116.
  EXPECT_EQ(DerivedSigmaZ0(10, true), "2.3256");
  EXPECT_EQ(DerivedSigmaZ0(10, false), "4.6512");
  EXPECT_EQ(DerivedSigmaZ0(-0.1, false), std::nullopt);
  // 80 / 4.3 = 18.60465; the 50 does not enter this result, yet a negative one there gives
  // nullopt.
  EXPECT_EQ(DerivedSigmaY0(50, 80), "18.6047");
  EXPECT_EQ(DerivedSigmaY0(50, 0), std::nullopt);
  EXPECT_EQ(DerivedSigmaY0(-1, 80), std::nullopt);
  // 3000 * 373.15 / 273.15 = 4098.2976, then 4098.3 / 3600 / (pi / 4) = 1.44948.
  EXPECT_EQ(DerivedActualFlow(100, 3000), 4098.3);
  EXPECT_EQ(DerivedExitVelocity(4098.3, 1), 1.45);
  EXPECT_EQ(DerivedExitVelocity(4098.3, 0), std::nullopt);
}

}  // namespace
}  // namespace fe
