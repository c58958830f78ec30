#include "ui/guides/DUGChimneys.h"

DUGChimneys::DUGChimneys()
    : GuidePage(QStringLiteral("THE UNOFFICIAL, DOWN AND DIRTY GUIDE TO: Chimney, Vents and Connector Differences"),
                QStringLiteral("DUGChimneys")) {}
