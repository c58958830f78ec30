#include "ui/guides/roundLinersDia.h"

roundLinersDia::roundLinersDia()
    : ZoomPicturePage({QStringLiteral("Round Liners vs. Square Liners"), QStringLiteral("Round Vs. Square Liners"),
                       QStringLiteral("assets/roundVsSquareLiners.png"), 0.4, true}) {}
