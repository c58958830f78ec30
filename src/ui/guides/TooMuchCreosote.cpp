#include "ui/guides/TooMuchCreosote.h"

#include "ui/guides/FuelProblems.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

TooMuchCreosote::TooMuchCreosote()
    : TroubleshooterPage(QStringLiteral("Too Much Creosote"), QStringLiteral("TooMuchCreosote")) {
    addLink<PoorDraft>(QStringLiteral("PD"), QStringLiteral("Poor Draft"));
    addLink<PoorAirSupply>(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"));
    addLink<FuelProblems>(QStringLiteral("FP"), QStringLiteral("Fuel Problems"));
    addLink<NotHotEnough>(QStringLiteral("nhe"), QStringLiteral("Not Hot Enough"));
}
