#include "ui/guides/StoveSmokes.h"

#include "platform/view/Navigator.h"
#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

StoveSmokes::StoveSmokes()
    : TroubleshooterPage(QStringLiteral("Stove Smokes"), QStringLiteral("StoveSmokes")) {
    addLink(QStringLiteral("PD"), QStringLiteral("Poor Draft"), &StoveSmokes::PD_clickHandler);
    addLink(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"), &StoveSmokes::pas_clickHandler);
}

void StoveSmokes::PD_clickHandler() {
    navigator()->push<PoorDraft>();
}

void StoveSmokes::pas_clickHandler() {
    navigator()->push<PoorAirSupply>();
}
