#pragma once

#include "ui/calculators/LinerCalculator.h"

class fireplaceLinerCalc : public LinerCalculator {
    Q_OBJECT
public:
    fireplaceLinerCalc();
};
