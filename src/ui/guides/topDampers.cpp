#include "ui/guides/topDampers.h"

topDampers::topDampers()
    : ZoomPicturePage({QStringLiteral("Top Sealing Dampers"), QStringLiteral("Top Dampers Diagram"),
                       QStringLiteral("assets/topSealingDamper.png"), 0.4, false}) {}
