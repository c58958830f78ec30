#include "ui/guides/NotHotEnough.h"

#include "platform/view/Navigator.h"
#include "ui/guides/FuelProblems.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

NotHotEnough::NotHotEnough()
    : TroubleshooterPage(QStringLiteral("Not Hot Enough"), QStringLiteral("NotHotEnough")) {
    addLink(QStringLiteral("pd"), QStringLiteral("Poor Draft"), &NotHotEnough::pd_clickHandler);
    addLink(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"), &NotHotEnough::pas_clickHandler);
    addLink(QStringLiteral("fp"), QStringLiteral("Fuel Problems"), &NotHotEnough::fp_clickHandler);
}

void NotHotEnough::pd_clickHandler() {
    navigator()->push<PoorDraft>();
}

void NotHotEnough::pas_clickHandler() {
    navigator()->push<PoorAirSupply>();
}

void NotHotEnough::fp_clickHandler() {
    navigator()->push<FuelProblems>();
}
