#include "ui/guides/IncompleteCombustion.h"

#include "ui/guides/FuelProblems.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/PoorDraft.h"

IncompleteCombustion::IncompleteCombustion()
    : TroubleshooterPage(QStringLiteral("Incomplete Combustion"), QStringLiteral("IncompleteCombustion")) {
    addLink<FuelProblems>(QStringLiteral("fp"), QStringLiteral("Fuel Problems"));
    addLink<PoorDraft>(QStringLiteral("PD"), QStringLiteral("Poor Draft"));
    addLink<NotHotEnough>(QStringLiteral("nhe"), QStringLiteral("Not Hot Enough"));
}
