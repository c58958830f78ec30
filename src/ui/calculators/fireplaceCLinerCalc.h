#pragma once

#include "ui/calculators/LinerCalculator.h"

class fireplaceCLinerCalc : public LinerCalculator {
    Q_OBJECT
public:
    fireplaceCLinerCalc();
};
