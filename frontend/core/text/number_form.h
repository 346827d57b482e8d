// The front end's general text form of a number, used wherever it writes a
// number for the model or for the user: 15 significant digits, no trailing
// zeros, "." as the decimal point whatever the locale; fixed notation from
// 0.0001 up to below 10^15, otherwise mantissa, "E" and exponent (1E-7, 2.5E-5,
// 1E15, -3.25E20).
#pragma once

#include <string>

namespace fe {

std::string GeneralNumber(double value);

}  // namespace fe
