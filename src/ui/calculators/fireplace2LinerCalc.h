#pragma once

#include "ui/calculators/LinerCalculator.h"

class fireplace2LinerCalc : public LinerCalculator {
    Q_OBJECT
public:
    fireplace2LinerCalc();
};
