#pragma once
// Text to number conversions of the front end. The decimal separator is
// always "." whatever the locale; a text that holds no number gives the
// caller's default.
#include <optional>
#include <string>
#include <string_view>

namespace fe {

// Marks a field that holds no number; it fails every bound of the validation.
inline constexpr double kNoNumber = -999999.9;

// The number written in text: optional blanks, an optional sign, digits with
// an optional point (digits on at least one side of it), an optional
// exponent "E"/"e" with optional sign and digits, optional blanks. Anything
// else, an empty text, or a value out of the double range gives nothing.
std::optional<double> ParseNumber(std::string_view text);

// ParseNumber with a default for text that is no number.
double StrToFloatDef(std::string_view text, double def);

// The general conversion of the front end: default kNoNumber.
inline double TextToNumber(std::string_view text) { return StrToFloatDef(text, kNoNumber); }

}  // namespace fe
