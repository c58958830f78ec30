#pragma once

#include "ui/calculators/LinerCalculator.h"

class fireplace3LinerCalc : public LinerCalculator {
    Q_OBJECT
public:
    fireplace3LinerCalc();
};
