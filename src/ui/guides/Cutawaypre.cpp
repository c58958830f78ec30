#include "ui/guides/Cutawaypre.h"

Cutawaypre::Cutawaypre()
    : ZoomPicturePage({QStringLiteral("Fireplace Cutaway"), QStringLiteral("Prefab Cutaway"),
                       QStringLiteral("assets/prefabCutaway.png"), 0.5, false}) {}
