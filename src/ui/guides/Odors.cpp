#include "ui/guides/Odors.h"

#include "platform/view/Navigator.h"
#include "ui/guides/FuelProblems.h"
#include "ui/guides/PoorAirSupply.h"

Odors::Odors()
    : TroubleshooterPage(QStringLiteral("Odors"), QStringLiteral("Odors")) {
    addLink(QStringLiteral("FP"), QStringLiteral("Fuel Problems"), &Odors::FP_clickHandler);
    addLink(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"), &Odors::pas_clickHandler);
}

void Odors::FP_clickHandler() {
    navigator()->push<FuelProblems>();
}

void Odors::pas_clickHandler() {
    navigator()->push<PoorAirSupply>();
}
