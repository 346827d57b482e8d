/*
 * Rounds a double to decimal digits plus an exponent, then lays those digits out around the
 * decimal point that the exponent dictates. ModelValue reads the finished text back rather than
 * converting the double, so the stored float matches what was written.
 */
#include "text/number_form.h"

#include "text/number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace fe {

std::string GeneralNumber(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";  // also -0

  // Correctly rounded to 15 significant digits, without the C locale:
  // d.dddddddddddddde[+-]x
  char buf[64];
  // Precision 14 counts digits after the point. The longest result, such as a negative value with
  // a three-digit exponent, takes 22 characters, so 64 always suffice.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  bool negative = sci[0] == '-';
  if (negative) sci.erase(0, 1);
  size_t epos = sci.find('e');
  int exponent = std::atoi(sci.c_str() + epos + 1);
  std::string digits;
  for (size_t i = 0; i < epos; ++i)
    if (sci[i] != '.') digits += sci[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // The notation follows the rounded value: 9.999999999999999E14 rounds to
  // 1E15 and is written in the exponent form.
  std::string out = negative ? "-" : "";
  if (exponent >= -4 && exponent < 15) {
    if (exponent < 0) {
      out += "0.";
      // 0.00025 has digits 25 and exponent -4, so three zeros follow "0.".
      out.append(size_t(-exponent - 1), '0');
      out += digits;
    } else if (int(digits.size()) <= exponent + 1) {
      out += digits;
      // 1200 has digits 12 and exponent 3, so two zeros restore its magnitude.
      out.append(size_t(exponent + 1 - int(digits.size())), '0');
    } else {
      out += digits.substr(0, size_t(exponent + 1));
      out += '.';
      out += digits.substr(size_t(exponent + 1));
    }
  } else {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
  }
  return out;
}

std::optional<float> ModelValue(double value) { return ModelStoredNumber(GeneralNumber(value)); }

}  // namespace fe
