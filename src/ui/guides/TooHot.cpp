#include "ui/guides/TooHot.h"

TooHot::TooHot()
    : TroubleshooterPage(QStringLiteral("Stove is Too Hot"), QStringLiteral("TooHot")) {}
