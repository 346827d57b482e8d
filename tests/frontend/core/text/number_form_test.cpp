/*
 * Checks the text GeneralNumber gives for a double, first through a table of values and then under
 * a locale whose decimal separator is a comma.
 */
#include "text/number_form.h"

#include <gtest/gtest.h>

#include "platform/comma_locale.h"

using fe::GeneralNumber;

// Expected texts carry at most 15 significant digits, so 0.1 + 0.2 reads "0.3". Fixed form runs
// from 0.0001 to below 1E15, judged after rounding.
TEST(GeneralNumber, FixedAndExponentForms) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {40, "40"},
      {1.5, "1.5"},
      {373.15, "373.15"},
      {100 + 273.15, "373.15"},
      {0.002, "0.002"},
      {5.0 / 2500, "0.002"},
      {3.6 / 3.6, "1"},
      {31.536 * 1000000 / 31536000, "1"},
      {0, "0"},
      {-0.0, "0"},
      {-2.5, "-2.5"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.0000999, "9.99E-5"},
      {0.0000001, "1E-7"},
      {0.000025, "2.5E-5"},
      {1e15, "1E15"},
      {999999999999999.0, "999999999999999"},
      {9.999999999999999e14, "1E15"},  // rounds up into the exponent form
      {-3.25e20, "-3.25E20"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456.7890123456, "123456.789012346"},
      {1e300, "1E300"},
      {4.6512, "4.6512"},
      {50 / 4.3, "11.6279069767442"},
      {0.1 + 0.2, "0.3"},
  };
  for (const Case& c : cases) EXPECT_EQ(GeneralNumber(c.v), c.text) << c.v;
}

TEST(GeneralNumber, PointWhateverTheLocale) {
  EXPECT_EQ(GeneralNumber(2.5), "2.5");
  // Declared after the first check, so that one runs under the starting locale, even where the
  // rest is skipped.
  fe::testing::CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << fe::testing::CommaLocale::kMissing;
  EXPECT_EQ(GeneralNumber(2.5), "2.5");
  EXPECT_EQ(GeneralNumber(373.15), "373.15");
  // The exponent form has a decimal point of its own to keep.
  EXPECT_EQ(GeneralNumber(1.25e-9), "1.25E-9");
}
