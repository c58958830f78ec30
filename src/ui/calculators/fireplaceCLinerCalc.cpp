#include "ui/calculators/fireplaceCLinerCalc.h"

fireplaceCLinerCalc::fireplaceCLinerCalc()
    : LinerCalculator(FireplaceLiner::Kind::Corner) {}
