// The front end's general text form of a number, used wherever it writes a
// number for the model or for the user: 15 significant digits, no trailing
// zeros, "." as the decimal point whatever the locale; fixed notation from
// 0.0001 up to below 10^15, otherwise mantissa, "E" and exponent (1E-7, 2.5E-5,
// 1E15, -3.25E20).
#pragma once

#include <optional>
#include <string>

namespace fe {

std::string GeneralNumber(double value);

// What the model stores for a number the front end writes in the general
// form: the 32-bit value of that text (tiny magnitudes become 0, as the model
// reads them); nothing when the model refuses it (beyond the 32-bit range).
std::optional<float> ModelValue(double value);

}  // namespace fe
