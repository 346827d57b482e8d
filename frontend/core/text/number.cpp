#include "text/number.h"

#include <charconv>
#include <limits>
#include <string>

namespace fe {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text without the spaces and tabs around it: every reading below allows them.
std::string_view WithoutBlanks(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// A number text taken apart once and read both at 64 and at 32 bits: the
// value, and what the model stores (nothing beyond the 32-bit range).
struct Reading {
  double Value;
  std::optional<float> Stored;
};

// Whether a decimal that from_chars found out of range is too large (rather
// than too small): its magnitude 0.d1d2... times ten to the power
// exponent + whole digits - leading zeros is above 1.
bool TooLarge(const std::string& whole, const std::string& fraction, long long exponent) {
  const std::string digits = whole + fraction;
  const size_t lead = digits.find_first_not_of('0');
  return lead != std::string::npos &&
         exponent + static_cast<long long>(whole.size()) - static_cast<long long>(lead) > 0;
}

std::optional<Reading> ReadNumber(std::string_view text) {
  const std::string_view s = WithoutBlanks(text);

  // The whole syntax is checked here: from_chars alone would stop early and
  // accept hexadecimal, "inf" and "nan".
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string whole, fraction;
  while (i < s.size() && IsDigit(s[i])) whole += s[i++];
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) fraction += s[i++];
  }
  if (whole.empty() && fraction.empty()) return std::nullopt;
  // The exponent is kept within a bound far beyond either range, so that a
  // long run of digits cannot overflow it.
  long long exponent = 0;
  if (i < s.size()) {
    const char mark = s[i];
    if (mark != 'E' && mark != 'e' && mark != 'D' && mark != 'd') return std::nullopt;
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    for (; i < s.size(); ++i) {
      if (!IsDigit(s[i])) return std::nullopt;
      if (exponent < 1000000) exponent = exponent * 10 + (s[i] - '0');
    }
    if (expNegative) exponent = -exponent;
  }

  // The same decimal written for from_chars, which knows no "D" and no sign.
  const std::string body =
      (whole.empty() ? "0" : whole) + "." + fraction + "e" + std::to_string(exponent);
  const char* first = body.data();
  const char* last = body.data() + body.size();
  const bool large = TooLarge(whole, fraction, exponent);

  double value = 0;
  auto r64 = std::from_chars(first, last, value);
  if (r64.ec == std::errc::result_out_of_range) {
    if (large) return std::nullopt;
    value = 0;
  } else if (r64.ec != std::errc() || r64.ptr != last) {
    return std::nullopt;
  }

  std::optional<float> stored;
  float v32 = 0;
  auto r32 = std::from_chars(first, last, v32);
  if (r32.ec == std::errc::result_out_of_range) {
    if (!large) stored = 0.0f;
  } else if (r32.ec == std::errc() && r32.ptr == last) {
    stored = v32;
  }
  if (negative) {
    value = -value;
    if (stored) stored = -*stored;
  }
  return Reading{value, stored};
}
}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  auto r = ReadNumber(text);
  if (!r) return std::nullopt;
  return r->Value;
}

double TextToNumberOr(std::string_view text, double def) {
  auto v = ParseNumber(text);
  return v ? *v : def;
}

std::optional<double> ParseWrittenNumber(std::string_view text) {
  if (auto v = ParseNumber(text)) {
    if (*v != 0) return v;
    // The front end never writes a decimal too small for a double: such a
    // text, which reads as 0, is no number it wrote.
    const std::string_view s = WithoutBlanks(text);
    const std::string_view mantissa = s.substr(0, s.find_first_of("eEdD"));
    if (mantissa.find_first_of("123456789") != std::string_view::npos) return std::nullopt;
    return v;
  }
  const std::string_view s = WithoutBlanks(text);

  // The decimal taken apart in ParseNumber's syntax: sign, digits, exponent.
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string digits;
  long long wholeDigits = 0;
  while (i < s.size() && IsDigit(s[i])) digits += s[i++], ++wholeDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) digits += s[i++];
  }
  if (digits.empty()) return std::nullopt;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    if (i == s.size()) return std::nullopt;
    for (; i < s.size() && IsDigit(s[i]); ++i)
      if (exponent < 1000000) exponent = exponent * 10 + (s[i] - '0');
    if (expNegative) exponent = -exponent;
  }
  if (i != s.size()) return std::nullopt;

  // The decimal as 0.d1d2... times ten to a power (significant digits only),
  // held against the 15-digit form of the largest double, 0.179769313486232E309.
  const size_t lead = digits.find_first_not_of('0');
  if (lead == std::string::npos) return std::nullopt;  // zero is always in range
  const size_t last = digits.find_last_not_of('0');
  const std::string significant = digits.substr(lead, last - lead + 1);
  const long long power = exponent + wholeDigits - static_cast<long long>(lead);
  // Digit strings without trailing zeros order as the fractions they spell.
  if (power != 309 || significant > "179769313486232") return std::nullopt;
  const double largest = std::numeric_limits<double>::max();
  return negative ? -largest : largest;
}

std::optional<float> ModelStoredNumber(std::string_view text) {
  auto r = ReadNumber(text);
  if (!r || !r->Stored) return std::nullopt;
  return r->Stored;
}

}  // namespace fe
