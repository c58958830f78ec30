#include "ui/jobsheets/jsWoodStove.h"

jsWoodStove::jsWoodStove()
    : JobSheetSection(QStringLiteral("WoodStove"), {
                                                       text(QStringLiteral("txtCollar"), QStringLiteral("wcs"),
                                                            QStringLiteral("wcs"), QStringLiteral("Collar Size")),
                                                       text(QStringLiteral("txtCollarPlace"), QStringLiteral("wcp"),
                                                            QStringLiteral("wcp"), QStringLiteral("Collar Placement")),
                                                   }) {}
