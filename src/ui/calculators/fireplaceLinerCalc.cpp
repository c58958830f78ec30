#include "ui/calculators/fireplaceLinerCalc.h"

fireplaceLinerCalc::fireplaceLinerCalc()
    : LinerCalculator(FireplaceLiner::Kind::SingleSided) {}
