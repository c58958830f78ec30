#pragma once

#include "ui/calculators/LinerCalculator.h"

class fireplaceFLinerCalc : public LinerCalculator {
    Q_OBJECT
public:
    fireplaceFLinerCalc();
};
