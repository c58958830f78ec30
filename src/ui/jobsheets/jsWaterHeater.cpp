#include "ui/jobsheets/jsWaterHeater.h"

jsWaterHeater::jsWaterHeater()
    : JobSheetSection(QStringLiteral("Hot Water Heater"),
                      {
                          text(QStringLiteral("txtBTUS"), QStringLiteral("whbtus"), QStringLiteral("btus"),
                               QStringLiteral("BTU Input")),
                          text(QStringLiteral("txtCollar"), QStringLiteral("whcollar"), QStringLiteral("collar"),
                               QStringLiteral("Collar Size")),
                      }) {}
