#include "ui/guides/IncompleteCombustion.h"

#include "platform/view/Navigator.h"
#include "ui/guides/FuelProblems.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/PoorDraft.h"

IncompleteCombustion::IncompleteCombustion()
    : TroubleshooterPage(QStringLiteral("Incomplete Combustion"), QStringLiteral("IncompleteCombustion")) {
    addLink(QStringLiteral("fp"), QStringLiteral("Fuel Problems"), &IncompleteCombustion::fp_clickHandler);
    addLink(QStringLiteral("PD"), QStringLiteral("Poor Draft"), &IncompleteCombustion::PD_clickHandler);
    addLink(QStringLiteral("nhe"), QStringLiteral("Not Hot Enough"), &IncompleteCombustion::nhe_clickHandler);
}

void IncompleteCombustion::fp_clickHandler() {
    navigator()->push<FuelProblems>();
}

void IncompleteCombustion::PD_clickHandler() {
    navigator()->push<PoorDraft>();
}

void IncompleteCombustion::nhe_clickHandler() {
    navigator()->push<NotHotEnough>();
}
