#include "ui/guides/DirtyGlass.h"

#include "platform/view/Navigator.h"
#include "ui/guides/FuelProblems.h"
#include "ui/guides/Maintenance.h"
#include "ui/guides/NotHotEnough.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

DirtyGlass::DirtyGlass()
    : TroubleshooterPage(QStringLiteral("Dirty Glass"), QStringLiteral("DirtyGlass")) {
    addLink(QStringLiteral("pd"), QStringLiteral("Poor Draft"), &DirtyGlass::pd_clickHandler);
    addLink(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"), &DirtyGlass::pas_clickHandler);
    addLink(QStringLiteral("nhe"), QStringLiteral("Not Hot Enough"), &DirtyGlass::nhe_clickHandler);
    addLink(QStringLiteral("m"), QStringLiteral("Maintenance Questions"), &DirtyGlass::m_clickHandler);
    addLink(QStringLiteral("fp"), QStringLiteral("Fuel Problems"), &DirtyGlass::fp_clickHandler);
}

void DirtyGlass::pd_clickHandler() {
    navigator()->push<PoorDraft>();
}

void DirtyGlass::pas_clickHandler() {
    navigator()->push<PoorAirSupply>();
}

void DirtyGlass::nhe_clickHandler() {
    navigator()->push<NotHotEnough>();
}

void DirtyGlass::m_clickHandler() {
    navigator()->push<Maintenance>();
}

void DirtyGlass::fp_clickHandler() {
    navigator()->push<FuelProblems>();
}
