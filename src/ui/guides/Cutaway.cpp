#include "ui/guides/Cutaway.h"

Cutaway::Cutaway()
    : ZoomPicturePage({QStringLiteral("Fireplace Cutaway"), QStringLiteral("Fireplace Cutaway"),
                       QStringLiteral("assets/fireplaceCutaway.png"), 0.25, false}) {}
