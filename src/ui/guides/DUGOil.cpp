#include "ui/guides/DUGOil.h"

DUGOil::DUGOil()
    : GuidePage(QStringLiteral("THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO: Venting Oil Appliances"),
                QStringLiteral("DUGOil")) {}
