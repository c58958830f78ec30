#include "ui/guides/commonLeaking.h"

commonLeaking::commonLeaking()
    : ZoomPicturePage({QStringLiteral("Leaks in Chimneys"), QStringLiteral("Leaking Diagram"),
                       QStringLiteral("assets/chimneyLeaks.png"), 0.4, false}) {}
