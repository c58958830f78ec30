#include "core/calculators/SteadyStateEfficiency.h"

#include "core/calculators/Numbers.h"

#include <cmath>

namespace SteadyStateEfficiency {

Result rate(const QString& outputBtus, const QString& inputBtus) {
    const double output = Numbers::read(outputBtus);
    if (std::isnan(output))
        return {Field::Output, {}};
    const double input = Numbers::read(inputBtus);
    if (std::isnan(input))
        return {Field::Input, {}};
    return {Field::None, Numbers::fixed2((output / input) * 100) + QStringLiteral("%")};
}

} // namespace SteadyStateEfficiency
