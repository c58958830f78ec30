#include "ui/guides/PoorAirSupply.h"

PoorAirSupply::PoorAirSupply()
    : TroubleshooterPage(QStringLiteral("Poor Air Supply"), QStringLiteral("PoorAirSupply")) {}
