/*
 * Formats a double by way of its decimal digits. The value is expanded to 18 significant digits,
 * cut by a single rounding to the kept length, then read back by decimal position with zeros
 * filled in on both sides. NaN and infinities leave early as words, so the digit code sees finite
 * values only.
 */
#include "text/fixed_decimals.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fe {

std::string FixedDecimals(double value, int decimals, int precision) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (decimals < 0) decimals = 0;
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;

  // digits = 0.d1d2... x 10^exponent, the value to 18 significant digits.
  std::string digits;
  int exponent = 0;
  const bool negative = std::signbit(value);
  if (value != 0) {
    char buf[64];
    auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
    const std::string text(buf, res.ptr);
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
      if (text[i] != '.') digits += text[i];
    // The scientific form has one digit before the point, hence the + 1: 12.5 prints as 1.25e+01
    // and becomes 0.125 x 10^2.
    exponent = std::atoi(text.c_str() + e + 1) + 1;

    // One rounding to the coarser of the two limits.
    int keep = exponent + decimals;
    if (keep > precision) keep = precision;
    // A negative keep means the value is below a tenth of the last place, so it becomes zero. With
    // keep 0 the first digit still decides: 0.06 to one decimal gives 0.1.
    if (keep < 0) {
      digits.clear();
    } else if (keep < static_cast<int>(digits.size())) {
      const bool up = digits[static_cast<size_t>(keep)] >= '5';
      digits.resize(static_cast<size_t>(keep));
      if (up) {
        int i = keep - 1;
        for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i)
          digits[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
          ++digits[static_cast<size_t>(i)];
        } else {
          // All kept digits were 9: 0.999 to two decimals turns "99" into "00", then "100" with
          // exponent 1, printed as 1.00.
          digits.insert(digits.begin(), '1');
          ++exponent;
        }
      }
    }
  }
  // The digit at position p before (p >= 0) or after (p < 0) the point.
  auto digitAt = [&](int p) {
    const int index = exponent - 1 - p;
    return index >= 0 && index < static_cast<int>(digits.size())
               ? digits[static_cast<size_t>(index)]
               : '0';
  };
  const bool zero = digits.find_first_not_of('0') == std::string::npos;

  std::string out = negative && !zero ? "-" : "";
  for (int p = exponent - 1 > 0 ? exponent - 1 : 0; p >= 0; --p) out += digitAt(p);
  if (decimals > 0) {
    out += '.';
    for (int p = -1; p >= -decimals; --p) out += digitAt(p);
  }
  return out;
}

}  // namespace fe
