#include "ui/guides/DirtyGlass.h"

#include "ui/guides/FuelProblems.h"
#include "ui/guides/Maintenance.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

DirtyGlass::DirtyGlass()
    : TroubleshooterPage(QStringLiteral("Dirty Glass"), QStringLiteral("DirtyGlass")) {
    addLink<PoorDraft>(QStringLiteral("pd"), QStringLiteral("Poor Draft"));
    addLink<PoorAirSupply>(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"));
    addLink<NotHotEnough>(QStringLiteral("nhe"), QStringLiteral("Not Hot Enough"));
    addLink<Maintenance>(QStringLiteral("m"), QStringLiteral("Maintenance Questions"));
    addLink<FuelProblems>(QStringLiteral("fp"), QStringLiteral("Fuel Problems"));
}
