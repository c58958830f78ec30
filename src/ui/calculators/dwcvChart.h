#pragma once

#include "ui/calculators/CapacityChartPage.h"

class dwcvChart : public CapacityChartPage {
    Q_OBJECT
public:
    dwcvChart();
};
