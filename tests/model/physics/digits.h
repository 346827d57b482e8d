// Checks a computed 32-bit value against a figure quoted to a number of
// significant digits: the value must round to that figure.
#pragma once

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace tv::test {

// Significant digits of a decimal text such as "102.88", "0.29894" or "-1.5041E5".
inline int significant_digits(const std::string& text) {
  int n = 0;
  bool leading = true;
  for (char c : text) {
    if (c == 'E' || c == 'e') break;
    if (c < '0' || c > '9') continue;
    if (leading && c == '0') continue;
    leading = false;
    ++n;
  }
  return n;
}

// True when v rounded to the digits of `quoted` gives `quoted` ("0": exactly 0).
inline ::testing::AssertionResult RoundsTo(
    const char* v_expr, const char* q_expr, double v, const std::string& quoted) {
  const double q = std::strtod(quoted.c_str(), nullptr);
  if (q == 0.0) {
    if (v == 0.0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << v_expr << " = " << v << " is not 0";
  }
  const int digits = significant_digits(quoted);
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(q))) - digits + 1);
  if (std::fabs(v - q) <= 0.5 * unit * (1 + 1e-9)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << v_expr << " = " << v << " does not round to " << quoted << " (" << q_expr << ")";
}

}  // namespace tv::test

#define EXPECT_ROUNDS_TO(v, quoted) EXPECT_PRED_FORMAT2(::tv::test::RoundsTo, v, quoted)
