#include "ui/guides/Maintenance.h"

Maintenance::Maintenance()
    : TroubleshooterPage(QStringLiteral("Maintenance Questions"), QStringLiteral("Maintenance")) {}
