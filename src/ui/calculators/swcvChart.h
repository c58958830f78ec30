#pragma once

#include "ui/calculators/CapacityChartPage.h"

class swcvChart : public CapacityChartPage {
    Q_OBJECT
public:
    swcvChart();
};
