#include "ui/jobsheets/Fireplace.h"

Fireplace::Fireplace()
    : JobSheetSection(QString(), {
                                     text(QStringLiteral("txtOpening"), QStringLiteral("fOpening"),
                                          QStringLiteral("fo"), QStringLiteral("Opening Size")),
                                     text(QStringLiteral("txtCL"), QStringLiteral("fcl"), QStringLiteral("fcl"),
                                          QStringLiteral("Length to Bottom Tile")),
                                     area(QStringLiteral("txtExplain"), QStringLiteral("fnotes"),
                                          QStringLiteral("fnotes"), QStringLiteral("Narrow or Change?")),
                                 }) {}
