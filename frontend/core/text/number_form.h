// The front end's general text form of a number, used wherever it writes a
// number for the model or for the user: 15 significant digits, no trailing
// zeros, "." as the decimal point whatever the locale; fixed notation from
// 0.0001 up to below 10^15, otherwise mantissa, "E" and exponent (1E-7, 2.5E-5,
// 1E15, -3.25E20).
#pragma once

#include <string>

namespace fe {

std::string GeneralNumber(double value);

// Fixed notation with exactly two decimals, as the front end shows a share of
// the standard: the value taken to 18 significant digits, then rounded to two
// decimals with halves away from zero (0.125 is "0.13", 79.996 is "80.00",
// 2.675, held as 2.67499999..., is "2.67"); at least one digit before the
// point, no minus sign on a value that shows only zeros. From 1E18 up the
// general number form is used; NAN, INF and -INF as there.
std::string FixedTwoDecimals(double value);

}  // namespace fe
