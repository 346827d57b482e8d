#pragma once
// Fixed notation with a given number of decimals, as the grids show shares
// and distances: the value's decimal expansion to `precision` significant
// digits, then one rounding, half away from zero, to whichever is coarser of
// that precision and the decimals asked for. "." is the decimal point
// whatever the locale; a digit always stands before the point ("0.50"); a
// value that rounds to zero has no minus sign.
//
// Shares are written with a precision of 18 digits (FixedDecimals(x, 2)), a
// distance of the health protection grid with 15 ("0.000" pattern).
#include <string>

namespace fe {

std::string FixedDecimals(double value, int decimals, int precision = 18);

}  // namespace fe
