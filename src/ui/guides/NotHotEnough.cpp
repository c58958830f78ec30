#include "ui/guides/NotHotEnough.h"

#include "ui/guides/FuelProblems.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

NotHotEnough::NotHotEnough()
    : TroubleshooterPage(QStringLiteral("Not Hot Enough"), QStringLiteral("NotHotEnough")) {
    addLink<PoorDraft>(QStringLiteral("pd"), QStringLiteral("Poor Draft"));
    addLink<PoorAirSupply>(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"));
    addLink<FuelProblems>(QStringLiteral("fp"), QStringLiteral("Fuel Problems"));
}
