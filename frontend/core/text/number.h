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

// The one reading of a number from a text, wherever the front end turns a
// cell or an edit into a number: optional blanks (spaces, tabs), an optional
// sign, digits with at most one point (".5" and "5." are numbers), an
// optional exponent "E", "e", "D" or "d" with an optionally signed integer,
// optional blanks. That is the syntax in which the model reads a real value,
// so a text is a number here exactly when it is one for the model. Anything
// else, an empty text, or a value beyond the double range gives nothing; a
// value too small for a double is 0.
std::optional<double> ParseNumber(std::string_view text);

// ParseNumber with a default for text that is no number.
double TextToNumberOr(std::string_view text, double def);

// A number the front end wrote itself in its general form (15 significant
// digits) and reads back, as from a project file: ParseNumber, except that a
// decimal beyond the largest double by no more than that rounding (up to
// 1.79769313486232E308, which is how the largest double and its neighbours
// are written) gives the largest double of its sign, so that every finite
// value survives being written and read again. Larger decimals give nothing.
std::optional<double> ParseWrittenNumber(std::string_view text);

// The general conversion of the front end: default kNoNumber.
inline double TextToNumber(std::string_view text) { return TextToNumberOr(text, kNoNumber); }

// What the model stores when it reads the text as a real value: the 32-bit
// value nearest to the decimal (0 for one too small for 32 bits); nothing
// when the text is no number or is beyond the 32-bit range, which the model
// refuses and asks again.
std::optional<float> ModelStoredNumber(std::string_view text);

}  // namespace fe
