#include "ui/calculators/fireplace3LinerCalc.h"

fireplace3LinerCalc::fireplace3LinerCalc()
    : LinerCalculator(FireplaceLiner::Kind::ThreeSided) {}
