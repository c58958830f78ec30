#pragma once

#include "ui/calculators/CapacityChartPage.h"

class sasw56Chart : public CapacityChartPage {
    Q_OBJECT
public:
    sasw56Chart();
};
