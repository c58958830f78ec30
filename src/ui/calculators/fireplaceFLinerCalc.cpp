#include "ui/calculators/fireplaceFLinerCalc.h"

fireplaceFLinerCalc::fireplaceFLinerCalc()
    : LinerCalculator(FireplaceLiner::Kind::FreeStanding) {}
