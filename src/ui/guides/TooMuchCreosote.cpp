#include "ui/guides/TooMuchCreosote.h"

#include "platform/view/Navigator.h"
#include "ui/guides/FuelProblems.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

TooMuchCreosote::TooMuchCreosote()
    : TroubleshooterPage(QStringLiteral("Too Much Creosote"), QStringLiteral("TooMuchCreosote")) {
    addLink(QStringLiteral("PD"), QStringLiteral("Poor Draft"), &TooMuchCreosote::PD_clickHandler);
    addLink(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"), &TooMuchCreosote::pas_clickHandler);
    addLink(QStringLiteral("FP"), QStringLiteral("Fuel Problems"), &TooMuchCreosote::FP_clickHandler);
    addLink(QStringLiteral("nhe"), QStringLiteral("Not Hot Enough"), &TooMuchCreosote::nhe_clickHandler);
}

void TooMuchCreosote::PD_clickHandler() {
    navigator()->push<PoorDraft>();
}

void TooMuchCreosote::pas_clickHandler() {
    navigator()->push<PoorAirSupply>();
}

void TooMuchCreosote::FP_clickHandler() {
    navigator()->push<FuelProblems>();
}

void TooMuchCreosote::nhe_clickHandler() {
    navigator()->push<NotHotEnough>();
}
