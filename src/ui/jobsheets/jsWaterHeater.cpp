#include "ui/jobsheets/jsWaterHeater.h"

jsWaterHeater::jsWaterHeater()
    : JobSheetSection(QStringLiteral("Hot Water Heater"), {
                                                              text("txtBTUS", "whbtus", "btus", "BTU Input"),
                                                              text("txtCollar", "whcollar", "collar", "Collar Size"),
                                                          }) {}
