#pragma once

#include "ui/jobsheets/JobSheetSection.h"

// The furnace or boiler: input, collar, nozzle, connector and fuel.
class jsFurnace : public JobSheetSection {
    Q_OBJECT
public:
    jsFurnace();
};
