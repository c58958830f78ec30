#pragma once

#include <QString>

#include <optional>

// Reducing an appliance's BTU figure for the fittings of its vent.
namespace GasReduction {

inline constexpr double per90Elbow = 0.1;
inline constexpr double per45Elbow = 0.05;
inline constexpr double linerFraction = 0.2;

// A figure typed below 1000 is taken as thousands: the text to put in its place, or none when the
// text is no number or already 1000 or more.
std::optional<QString> thousandsText(const QString& typed);

// input - input x k, with k = (90-degree elbows x 0.1 + 45-degree elbows x 0.05) + the liner fraction.
double reduced(double input, double elbows90, double elbows45, double liner);

} // namespace GasReduction
