#include "ui/jobsheets/jsFurnace.h"

jsFurnace::jsFurnace()
    : JobSheetSection(QStringLiteral("Furnace/Boiler"),
                      {
                          text("txtBTU", "hbtus", "btus", "BTU Input"),
                          text("txtCollar", "hcollar", "collar", "Collar Size"),
                          text("txtNozzle", "hnozzle", "nozzle", "Nozzle Size"),
                          text("txtConnectorLength", "hconnector", "connector", "Connector Length"),
                          toggle("togFuel", "htype", "type", "Fuel Type", SwitchForm::GasOil),
                      }) {}
