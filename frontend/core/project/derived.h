#pragma once
// Values of a source derived from others: the volume source's initial
// dimensions from its size and position, the point source's actual gas flow
// and exit velocity from the standard flow, the gas temperature and the
// diameter. Each comes with the text the form writes for it.
#include <optional>
#include <string>

namespace fe {

// Four decimals without a digit forced before the point: 0.4651 is ".4651".
std::string FourDecimals(double value);

// Rounded as written with two decimals, at most 10 significant digits (one
// rounding, to whichever of the two is coarser), and read back.
double RoundedToTwoDecimals(double value);

// The initial vertical dimension: the height / 4.3 on elevated ground, else
// / 2.15; nothing for a negative height.
std::optional<std::string> DerivedSigmaZ0(double volumeHeight, bool elevated);

// The initial lateral dimension: the larger side / 4.3; nothing unless both
// sides are above 0.
std::optional<std::string> DerivedSigmaY0(double length, double width);

// The gas flow at stack conditions, m3/h, from the flow at standard
// conditions (m3/h) and the gas temperature (deg C).
double DerivedActualFlow(double gasTemp, double stdFlow);

// The exit velocity, m/s, from the actual flow (m3/h) and the inside
// diameter (m); nothing unless the diameter is above 0.
std::optional<double> DerivedExitVelocity(double actualFlow, double diameter);

}  // namespace fe
