#include "ui/guides/Rule2310.h"

Rule2310::Rule2310()
    : ZoomPicturePage({QStringLiteral("2-3-10 Rule"), QStringLiteral("2-3-10 Diagram"),
                       QStringLiteral("assets/rule2310.png"), 0.5, false}) {}
