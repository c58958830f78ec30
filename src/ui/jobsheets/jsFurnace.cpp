#include "ui/jobsheets/jsFurnace.h"

jsFurnace::jsFurnace()
    : JobSheetSection(QStringLiteral("Furnace/Boiler"),
                      {
                          text(QStringLiteral("txtBTU"), QStringLiteral("hbtus"), QStringLiteral("btus"),
                               QStringLiteral("BTU Input")),
                          text(QStringLiteral("txtCollar"), QStringLiteral("hcollar"), QStringLiteral("collar"),
                               QStringLiteral("Collar Size")),
                          text(QStringLiteral("txtNozzle"), QStringLiteral("hnozzle"), QStringLiteral("nozzle"),
                               QStringLiteral("Nozzle Size")),
                          text(QStringLiteral("txtConnectorLength"), QStringLiteral("hconnector"),
                               QStringLiteral("connector"), QStringLiteral("Connector Length")),
                          toggle(QStringLiteral("togFuel"), QStringLiteral("htype"), QStringLiteral("type"),
                                 QStringLiteral("Fuel Type"), SwitchForm::GasOil),
                      }) {}
