#include "text/fixed_decimals.h"

#include <gtest/gtest.h>

#include "platform/comma_locale.h"

using fe::FixedDecimals;

TEST(FixedDecimals, TwoDecimalsAsShares) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {0, "0.00"}, {-0.0, "0.00"}, {0.5, "0.50"}, {24.68, "24.68"},
      {123.4 / 0.5 / 10, "24.68"},                         // 0.1234 mg/m3 against 0.5
      {100, "100.00"}, {99.99, "99.99"}, {0.125, "0.13"},  // an exact tie goes away from zero
      {-0.125, "-0.13"}, {1.005, "1.00"},                  // 1.00499999999999989...
      {0.994, "0.99"}, {0.995, "0.99"},                    // 0.99499999999999999556
      {99.999, "100.00"},                                  // the carry reaches a new digit
      {-0.004, "0.00"},                                    // rounds to zero: no minus sign
      {-199999.98, "-199999.98"}, {1234.5678, "1234.57"}, {0.001, "0.00"},
      {1e20, "100000000000000000000.00"},  // digits past the 18th are zeros
  };
  for (const Case& c : cases) EXPECT_EQ(FixedDecimals(c.v, 2), c.text) << c.v;
}

TEST(FixedDecimals, ThreeDecimalsAtFifteenDigits) {
  EXPECT_EQ(FixedDecimals(1234.5, 3, 15), "1234.500");
  EXPECT_EQ(FixedDecimals(0, 3, 15), "0.000");
  EXPECT_EQ(FixedDecimals(5000, 3, 15), "5000.000");
  EXPECT_EQ(FixedDecimals(999.9995, 3, 15), "1000.000");
  // 4.00049999999999972: one rounding, to the decimals; no rounding to 15
  // digits first.
  EXPECT_EQ(FixedDecimals(4.0005, 3, 15), "4.000");
  // Where the precision is the coarser limit, it decides.
  EXPECT_EQ(FixedDecimals(1234567890123.4567, 3, 15), "1234567890123.460");
  EXPECT_EQ(FixedDecimals(1234567890123.4567, 3, 18), "1234567890123.457");
  EXPECT_EQ(FixedDecimals(2.5, 0), "3");
}

TEST(FixedDecimals, PointWhateverTheLocale) {
  fe::testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << fe::testing::CommaLocale::kMissing;
  EXPECT_EQ(FixedDecimals(24.68, 2), "24.68");
  EXPECT_EQ(FixedDecimals(1234.5, 3, 15), "1234.500");
  EXPECT_EQ(FixedDecimals(-0.125, 2), "-0.13");
}
