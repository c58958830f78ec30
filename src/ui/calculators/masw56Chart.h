#pragma once

#include "ui/calculators/CapacityChartPage.h"

class masw56Chart : public CapacityChartPage {
    Q_OBJECT
public:
    masw56Chart();
};
