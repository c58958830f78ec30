#include "ui/calculators/fireplace2LinerCalc.h"

fireplace2LinerCalc::fireplace2LinerCalc()
    : LinerCalculator(FireplaceLiner::Kind::DoubleSided) {}
