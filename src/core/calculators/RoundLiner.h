#pragma once

// Round flue liners.
namespace RoundLiner {

// The inside cross-section area, in square inches, of a round liner of the given inside diameter
// in inches: pi d^2 / 4.
double area(double diameter);

} // namespace RoundLiner
