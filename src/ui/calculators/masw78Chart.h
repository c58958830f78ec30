#pragma once

#include "ui/calculators/CapacityChartPage.h"

class masw78Chart : public CapacityChartPage {
    Q_OBJECT
public:
    masw78Chart();
};
