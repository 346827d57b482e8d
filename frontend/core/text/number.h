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

// A number the front end wrote itself in its general form (15 significant
// digits) and reads back, as from a project file: ParseNumber, except that a
// decimal beyond the largest double by no more than that rounding (up to
// 1.79769313486232E308, which is how the largest double and its neighbours
// are written) gives the largest double of its sign, so that every finite
// value survives being written and read again. Larger decimals give nothing.
std::optional<double> ParseWrittenNumber(std::string_view text);

// The general conversion of the front end: default kNoNumber.
inline double TextToNumber(std::string_view text) { return StrToFloatDef(text, kNoNumber); }

// A field meant for the model, read as the model reads a real value at its
// prompt, so that what passes here is what the model will take: blanks around
// the field dropped, then an optional sign, digits with at most one point
// (".5" and "5." are numbers), and an optional exponent "E", "e", "D" or "d"
// with an optionally signed integer. A value beyond the 32-bit range gives
// nothing (the model would ask again); one too small for 32 bits is a number
// (the model takes it as 0). The value returned is the decimal as a double,
// not yet rounded to 32 bits.
std::optional<double> ParseModelNumber(std::string_view text);

// What the model stores for such a field: the 32-bit value nearest to the
// decimal, 0 for one too small; nothing when the model refuses the text.
std::optional<float> ModelStoredNumber(std::string_view text);

// ParseModelNumber with a default for a field the model would not take.
double ModelNumberDef(std::string_view text, double def);

// The conversion of every field that is validated for the model: default kNoNumber.
inline double TextToModelNumber(std::string_view text) { return ModelNumberDef(text, kNoNumber); }

}  // namespace fe
