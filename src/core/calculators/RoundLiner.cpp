#include "core/calculators/RoundLiner.h"

#include <numbers>

namespace RoundLiner {

double area(double diameter) {
    return std::numbers::pi * diameter * diameter / 4;
}

} // namespace RoundLiner
