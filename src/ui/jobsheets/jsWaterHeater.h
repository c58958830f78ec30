#pragma once

#include "ui/jobsheets/JobSheetSection.h"

// The hot water heater: input and collar size.
class jsWaterHeater : public JobSheetSection {
    Q_OBJECT
public:
    jsWaterHeater();
};
