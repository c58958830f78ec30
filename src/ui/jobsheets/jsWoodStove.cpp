#include "ui/jobsheets/jsWoodStove.h"

jsWoodStove::jsWoodStove()
    : JobSheetSection(QStringLiteral("WoodStove"), {
                                                       text("txtCollar", "wcs", "wcs", "Collar Size"),
                                                       text("txtCollarPlace", "wcp", "wcp", "Collar Placement"),
                                                   }) {}
