#include "text/number_form.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstdlib>

namespace fe {

std::string GeneralNumber(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";  // also -0

    // Correctly rounded to 15 significant digits, without the C locale:
    // d.dddddddddddddde[+-]x
    char buf[64];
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
            out.append(size_t(-exponent - 1), '0');
            out += digits;
        } else if (int(digits.size()) <= exponent + 1) {
            out += digits;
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

std::string FixedTwoDecimals(double value) {
    if (std::isnan(value) || std::isinf(value) || std::fabs(value) >= 1e18) return GeneralNumber(value);
    if (value == 0) return "0.00";
    // 18 significant digits: d.ddddddddddddddddde[+-]x, correctly rounded.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    std::string sci(buf, res.ptr);
    const bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    const size_t epos = sci.find('e');
    const int exponent = std::atoi(sci.c_str() + epos + 1);
    std::string digits;
    for (size_t i = 0; i < epos; ++i)
        if (sci[i] != '.') digits += sci[i];
    // The digits as an integer count of hundredths: the value is
    // 0.digits x 10^(exponent + 1), so the hundredths take the first
    // exponent + 3 digits.
    const int kept = exponent + 3;
    std::string hundredths;  // decimal digits, most significant first
    if (kept <= 0) {
        hundredths = kept == 0 && digits[0] >= '5' ? "1" : "0";
    } else {
        hundredths = digits.substr(0, std::min<size_t>(size_t(kept), digits.size()));
        if (size_t(kept) > digits.size()) hundredths.append(size_t(kept) - digits.size(), '0');
        if (size_t(kept) < digits.size() && digits[size_t(kept)] >= '5') {
            int i = int(hundredths.size()) - 1;
            while (i >= 0 && hundredths[size_t(i)] == '9') hundredths[size_t(i--)] = '0';
            if (i < 0) hundredths.insert(0, "1");
            else ++hundredths[size_t(i)];
        }
    }
    while (hundredths.size() < 3) hundredths.insert(0, "0");
    const bool zero = hundredths.find_first_not_of('0') == std::string::npos;
    std::string out = negative && !zero ? "-" : "";
    out += hundredths.substr(0, hundredths.size() - 2);
    out += '.';
    out += hundredths.substr(hundredths.size() - 2);
    return out;
}

}  // namespace fe
