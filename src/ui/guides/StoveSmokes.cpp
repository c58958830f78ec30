#include "ui/guides/StoveSmokes.h"

#include "ui/guides/PoorAirSupply.h"
#include "ui/guides/PoorDraft.h"

StoveSmokes::StoveSmokes()
    : TroubleshooterPage(QStringLiteral("Stove Smokes"), QStringLiteral("StoveSmokes")) {
    addLink<PoorDraft>(QStringLiteral("PD"), QStringLiteral("Poor Draft"));
    addLink<PoorAirSupply>(QStringLiteral("pas"), QStringLiteral("Poor Air Supply"));
}
