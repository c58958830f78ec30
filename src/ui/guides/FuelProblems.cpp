#include "ui/guides/FuelProblems.h"

FuelProblems::FuelProblems()
    : TroubleshooterPage(QStringLiteral("Fuel Problems"), QStringLiteral("FuelProblems")) {}
