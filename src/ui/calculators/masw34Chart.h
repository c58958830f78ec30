#pragma once

#include "ui/calculators/CapacityChartPage.h"

class masw34Chart : public CapacityChartPage {
    Q_OBJECT
public:
    masw34Chart();
};
