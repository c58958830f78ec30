#pragma once

#include <QString>

// The steady-state efficiency of an appliance from its output and input BTUs.
namespace SteadyStateEfficiency {

enum class Field { None, Output, Input };

// The rate text ("85.00%"), or which field holds no number (the output is examined first).
struct Result {
    Field notANumber = Field::None;
    QString rate;
};

Result rate(const QString& outputBtus, const QString& inputBtus);

} // namespace SteadyStateEfficiency
