#include "project/derived.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fe {

namespace {

// A decimal number: value = 0.Digits x 10^Exponent, with a sign.
struct Decimal {
  bool Negative = false;
  std::string Digits;
  int Exponent = 0;
};

// The value's 18-digit decimal expansion, cut after `keep` significant
// digits and rounded half away from zero, as a number is rounded for its
// text. keep is given the exponent of the unrounded value.
template <typename Keep>
Decimal Rounded(double value, Keep keep) {
  Decimal d;
  d.Negative = value < 0;
  if (value == 0) return d;
  char buf[64];
  auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
  std::string text(buf, res.ptr);
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.Digits += text[i];
  d.Exponent = std::atoi(text.c_str() + e + 1) + 1;
  const int n = keep(d.Exponent);
  if (n < 0) return Decimal{d.Negative, "", 0};
  if (n < static_cast<int>(d.Digits.size())) {
    const bool up = d.Digits[static_cast<size_t>(n)] >= '5';
    d.Digits.resize(static_cast<size_t>(n));
    if (up) {
      int i = n - 1;
      for (; i >= 0 && d.Digits[static_cast<size_t>(i)] == '9'; --i)
        d.Digits[static_cast<size_t>(i)] = '0';
      if (i >= 0) {
        ++d.Digits[static_cast<size_t>(i)];
      } else {
        d.Digits.insert(d.Digits.begin(), '1');
        ++d.Exponent;
      }
    }
  }
  return d;
}

// The digit at position p before (p >= 0) or after (p < 0) the point.
char DigitAt(const Decimal& d, int p) {
  const int index = d.Exponent - 1 - p;
  return index >= 0 && index < static_cast<int>(d.Digits.size())
             ? d.Digits[static_cast<size_t>(index)]
             : '0';
}

bool IsZero(const Decimal& d) { return d.Digits.find_first_not_of('0') == std::string::npos; }

}  // namespace

std::string FourDecimals(double value) {
  const Decimal d = Rounded(value, [](int exponent) { return exponent + 4; });
  std::string text = d.Negative && !IsZero(d) ? "-" : "";
  for (int p = d.Exponent - 1; p >= 0; --p)
    text += DigitAt(d, p);  // no digit forced before the point
  text += '.';
  for (int p = -1; p >= -4; --p) text += DigitAt(d, p);
  return text;
}

double RoundedToTwoDecimals(double value) {
  if (!std::isfinite(value)) return value;
  const Decimal d =
      Rounded(value, [](int exponent) { return exponent + 2 < 10 ? exponent + 2 : 10; });
  if (IsZero(d)) return 0;
  const std::string text = "0." + d.Digits + "e" + std::to_string(d.Exponent);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return d.Negative ? -v : v;
}

std::optional<std::string> DerivedSigmaZ0(double volumeHeight, bool elevated) {
  if (!(volumeHeight >= 0)) return std::nullopt;
  return FourDecimals(elevated ? volumeHeight / 4.3 : volumeHeight / 2.15);
}

std::optional<std::string> DerivedSigmaY0(double length, double width) {
  if (!(length > 0 && width > 0)) return std::nullopt;
  return FourDecimals((length > width ? length : width) / 4.3);
}

double DerivedActualFlow(double gasTemp, double stdFlow) {
  return RoundedToTwoDecimals((gasTemp + 273.15) * stdFlow / 273.15);
}

std::optional<double> DerivedExitVelocity(double actualFlow, double diameter) {
  if (!(diameter > 0)) return std::nullopt;
  // Pi taken as 3.1415926, not the full double; the velocity is rounded to
  // two decimals from it.
  return RoundedToTwoDecimals((actualFlow / 3600) / (3.1415926 * diameter * diameter / 4));
}

}  // namespace fe
