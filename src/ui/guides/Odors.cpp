#include "ui/guides/Odors.h"

#include "ui/guides/FuelProblems.h"
#include "ui/guides/PoorAirSupply.h"

Odors::Odors()
    : TroubleshooterPage(QStringLiteral("Odors"), QStringLiteral("Odors")) {
    addLink<FuelProblems>(QStringLiteral("FP"), QStringLiteral("Fuel Problems"));
    addLink<PoorAirSupply>(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"));
}
