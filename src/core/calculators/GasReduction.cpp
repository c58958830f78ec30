#include "core/calculators/GasReduction.h"

#include "core/calculators/Numbers.h"

#include <cmath>

namespace GasReduction {

std::optional<QString> thousandsText(const QString& typed) {
    const double n = Numbers::read(typed);
    if (std::isnan(n) || n / 1000 >= 1)
        return std::nullopt;
    return Numbers::text(n * 1000);
}

double reduced(double input, double elbows90, double elbows45, double liner) {
    const double a = elbows90 * per90Elbow;
    const double b = elbows45 * per45Elbow;
    const double k = (a + b) + liner;
    return input - input * k;
}

} // namespace GasReduction
